// respacker: packs the files named in resource manifests into one resource block, and writes a C++
// source that assembles the block into a library under the exported symbol SysinitResSym.
//
//   respacker --block <block.bin> --source <block.cpp> [--depfile <file.d> --stamp <file>] [manifest ...]
//
// A manifest has one "name<TAB>file" line per resource; a relative file is taken from the manifest's
// folder. Outputs are rewritten only when their contents change, so an unchanged build relinks nothing.

#include "C_ResourceBlockWriter.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <optional>

namespace {

struct Options
{
    QString blockPath;
    QString sourcePath;
    QString depfilePath;
    QString stampPath;
    QStringList manifests;
};

void fail(const QString& text)
{
    std::fprintf(stderr, "respacker: %s\n", qPrintable(text));
}

std::optional<Options> parseArguments(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if ((arg == QLatin1String("--block") || arg == QLatin1String("--source") || arg == QLatin1String("--depfile")
             || arg == QLatin1String("--stamp"))
            && i + 1 < argc) {
            QString& value = arg == QLatin1String("--block")    ? options.blockPath
                             : arg == QLatin1String("--source") ? options.sourcePath
                             : arg == QLatin1String("--depfile") ? options.depfilePath
                                                                 : options.stampPath;
            value = QString::fromLocal8Bit(argv[++i]);
        } else if (arg.startsWith(QLatin1String("--")))
            return std::nullopt;
        else
            options.manifests << arg;
    }
    if (options.blockPath.isEmpty() || options.sourcePath.isEmpty())
        return std::nullopt;
    return options;
}

bool addManifest(C_ResourceBlockWriter& writer, const QString& manifestPath, QStringList& read)
{
    read << QFileInfo(manifestPath).absoluteFilePath();
    QFile manifest(manifestPath);
    if (!manifest.open(QIODevice::ReadOnly)) {
        fail(QStringLiteral("cannot read manifest %1").arg(manifestPath));
        return false;
    }
    const QString folder = QFileInfo(manifestPath).absolutePath();
    int lineNumber = 0;
    while (!manifest.atEnd()) {
        ++lineNumber;
        const QString line = QString::fromUtf8(manifest.readLine()).remove(u'\r').remove(u'\n');
        if (line.trimmed().isEmpty())
            continue;
        const auto where = [&] { return QStringLiteral("%1:%2: ").arg(manifestPath).arg(lineNumber); };
        const qsizetype tab = line.indexOf(u'\t');
        if (tab <= 0) {
            fail(where() + QStringLiteral("expected \"name<TAB>file\""));
            return false;
        }
        const QString name = line.left(tab);
        QString filePath = line.mid(tab + 1);
        if (QFileInfo(filePath).isRelative())
            filePath = folder + u'/' + filePath;
        QFile asset(filePath);
        read << QFileInfo(filePath).absoluteFilePath();
        if (!asset.open(QIODevice::ReadOnly)) {
            fail(where() + QStringLiteral("cannot read %1").arg(filePath));
            return false;
        }
        QString error;
        if (!writer.addNamed(name, asset.readAll(), &error)) {
            fail(where() + error);
            return false;
        }
    }
    return true;
}

bool writeIfChanged(const QString& path, const QByteArray& contents)
{
    QFile current(path);
    if (current.open(QIODevice::ReadOnly) && current.size() == contents.size() && current.readAll() == contents)
        return true;
    current.close();
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(contents) != contents.size() || !out.commit()) {
        fail(QStringLiteral("cannot write %1").arg(path));
        return false;
    }
    return true;
}

// A make-style dependency file: the stamp depends on every manifest and every file they name, so the
// packer runs again exactly when one of them changed.
QByteArray depfileText(const QString& stampPath, const QStringList& read)
{
    auto escaped = [](const QString& path) {
        QByteArray out;
        for (char c : QFile::encodeName(path)) {
            if (c == ' ' || c == '#' || c == '\\')
                out.append('\\');
            else if (c == '$')
                out.append('$');
            out.append(c);
        }
        return out;
    };
    QByteArray text = escaped(QFileInfo(stampPath).absoluteFilePath()) + ':';
    for (const QString& path : read)
        text += " \\\n  " + escaped(path);
    return text + '\n';
}

// `text` as the body of a C++ string literal holding an assembler string literal.
QByteArray quotedForAsmInCpp(const QByteArray& text)
{
    QByteArray asmQuoted;
    for (char c : text) {
        if (c == '\\' || c == '"')
            asmQuoted.append('\\');
        asmQuoted.append(c);
    }
    QByteArray cppQuoted;
    for (char c : asmQuoted) {
        if (c == '\\' || c == '"')
            cppQuoted.append('\\');
        cppQuoted.append(c);
    }
    return cppQuoted;
}

QByteArray assemblySource(const QString& blockPath)
{
    const QByteArray path = quotedForAsmInCpp(QFile::encodeName(QFileInfo(blockPath).absoluteFilePath()));
    return QByteArrayLiteral("// Generated by respacker; do not edit.\n"
                             "// The resource block, exported as SysinitResSym at its first byte.\n"
                             "__asm__(\".section .rodata.SysinitResSym,\\\"a\\\",%progbits\\n\"\n"
                             "        \".globl SysinitResSym\\n\"\n"
                             "        \".type SysinitResSym, %object\\n\"\n"
                             "        \".p2align 4\\n\"\n"
                             "        \"SysinitResSym:\\n\"\n"
                             "        \".incbin \\\"")
        + path
        + QByteArrayLiteral("\\\"\\n\"\n"
                            "        \".size SysinitResSym, . - SysinitResSym\\n\"\n"
                            "        \".previous\\n\");\n");
}

} // namespace

int main(int argc, char** argv)
{
    const std::optional<Options> options = parseArguments(argc, argv);
    if (!options) {
        fail(QStringLiteral("usage: respacker --block <block.bin> --source <block.cpp> [--depfile <file.d> --stamp <file>] [manifest ...]"));
        return 2;
    }

    C_ResourceBlockWriter writer;
    QStringList read;
    for (const QString& manifest : options->manifests) {
        if (!addManifest(writer, manifest, read))
            return 1;
    }
    // A small record of the build itself, so that even a library built before any content has one entry.
    const QByteArray info = QByteArrayLiteral("Tessaline resources: ") + QByteArray::number(writer.count()) + '\n';
    QString error;
    if (!writer.addNamed(QStringLiteral("packageinfo"), info, &error)) {
        fail(error);
        return 1;
    }

    const QByteArray block = writer.build();
    if (block.isEmpty()) {
        fail(QStringLiteral("the resources do not fit in one block"));
        return 1;
    }
    if (!writeIfChanged(options->blockPath, block) || !writeIfChanged(options->sourcePath, assemblySource(options->blockPath)))
        return 1;
    if (!options->depfilePath.isEmpty() && !writeIfChanged(options->depfilePath, depfileText(options->stampPath, read)))
        return 1;
    if (!options->stampPath.isEmpty()) {
        // Touched on every run: the build sees the packer as done until an input changes.
        QFile stamp(options->stampPath);
        if (!stamp.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || !stamp.setFileTime(QDateTime::currentDateTimeUtc(), QFileDevice::FileModificationTime)) {
            fail(QStringLiteral("cannot write %1").arg(options->stampPath));
            return 1;
        }
    }
    return 0;
}
