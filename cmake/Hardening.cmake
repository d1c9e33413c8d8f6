# Debian's hardening flags (dpkg-buildflags with hardening=+all), for every
# build: stack protection, the checked variants of the C library's string
# and memory calls, read-only relocations bound at start, and position-
# independent programs (set on each program; amortize, linked statically so
# that it loads nothing, stays at a fixed address). None of them changes how
# a value is computed: the x87 amounts come out the same.
add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
add_link_options(LINKER:-z,relro LINKER:-z,now)
# The checked calls need the optimiser. The sanitizers check the same calls
# themselves, and more closely: a fortified call would stop the program
# before they could say where the fault is.
if(NOT CALVORIN_SANITIZE AND NOT CALVORIN_FUZZ)
    add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
endif()
include(CheckPIESupported)
check_pie_supported()
