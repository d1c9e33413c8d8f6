// What an activation costs to read CONFIG.INI when the file is as large as it
// may be (1 MiB) and built to be slow: the file read from the disk cache,
// searched for the keys and its values decoded.
#include "FilledBytes.h"
#include "sponsor/IniFile.h"
#include "sponsor/Settings.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>
#include <random>

namespace {

constexpr qsizetype cap = sponsor::IniFile::maxFileBytes;

QByteArray randomBytes(qsizetype size)
{
    std::mt19937 generator(20240611);
    std::uniform_int_distribution<int> byte(0, 255);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& c : bytes)
        c = static_cast<char>(byte(generator));
    return bytes;
}

QByteArray filled(const QByteArray& head, const QByteArray& body)
{
    return filledBytes(cap, head, body);
}

QByteArray everyKeyHugeAndInverted()
{
    QByteArray file = "[GENERAL]\r\nECR=ECR\r\n";
    for (const char* key : {"ID_2", "ID_3", "ID_4", "ID_8", "ID_9", "ID_10", "ID_12", "ID_13"})
        file += key + ("=" + QByteArray(cap / 8 - 16, '\xAB')) + "\r\n";
    return file;
}

struct ConfigFile {
    const char* name;
    std::function<QByteArray()> make;
};

const ConfigFile configFiles[] = {
    {"randomBytes", [] { return randomBytes(cap); }},
    {"randomBytesBeforeTheSection",
     [] { return filled("", "\x01\xFF\r").left(cap - 24) + "\n[GENERAL]\nID_13=Title\n"; }},
    {"aKeyOnEveryLine", [] { return filled("[GENERAL]\n", "k=v\n"); }},
    {"theTitleOnEveryLine", [] { return filled("[GENERAL]\n", "ID_13=T\r"); }},
    {"aSectionOnEveryLine", [] { return filled("", "[s]\n"); }},
    {"anEmptyLineOnEveryLine", [] { return filled("[GENERAL]\n", "\r\n"); }},
    {"blanksAroundEveryKey", [] { return filled("[GENERAL]\n", " \t ID_2 \t = \t x \t \n"); }},
    {"oneValueAsLargeAsTheFile", [] { return filled("[GENERAL]\nID_13=", "T"); }},
    {"oneInvertedValueAsLargeAsTheFile",
     [] { return filled("[GENERAL]\nECR=ECR\nID_13=", "\xAB"); }},
    {"oneValueOfThreeByteCharacters", [] { return filled("[GENERAL]\nID_13=", "\xE2\x82\xAC"); }},
    {"everyKeyHugeAndInverted", everyKeyHugeAndInverted},
};

void BM_ReadConfigAtTheCap(benchmark::State& state, const QByteArray& bytes)
{
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("CONFIG.INI"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        state.SkipWithError("cannot write the file");
        return;
    }
    file.close();
    for (auto _ : state)
        benchmark::DoNotOptimize(sponsor::Settings::load(path));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

[[maybe_unused]] const bool registered = [] {
    for (const ConfigFile& config : configFiles)
        benchmark::RegisterBenchmark((std::string("BM_ReadConfigAtTheCap/") + config.name).c_str(),
                                     BM_ReadConfigAtTheCap, config.make())
            ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
