/* The reference for whole-process figures: a program that does nothing. */
int main(void)
{
    return 0;
}
