// What an activation costs when CONFIG.INI is no configuration at all: 10 MiB
// of random bytes, read and searched for the keys.
#include "sponsor/IniFile.h"
#include "sponsor/Settings.h"

#include <QByteArray>
#include <benchmark/benchmark.h>
#include <random>

namespace {

QByteArray randomBytes(qsizetype size)
{
    std::mt19937 generator(20240611);
    std::uniform_int_distribution<int> byte(0, 255);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& c : bytes)
        c = static_cast<char>(byte(generator));
    return bytes;
}

void BM_ReadRandomTenMebibytes(benchmark::State& state)
{
    const QByteArray bytes = randomBytes(10 * 1024 * 1024);
    for (auto _ : state)
        benchmark::DoNotOptimize(sponsor::Settings::read(sponsor::IniFile::parse(bytes)));
}
BENCHMARK(BM_ReadRandomTenMebibytes)->Unit(benchmark::kMillisecond);

} // namespace
