#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// What a program run to its end did.
struct Ran
{
    bool finished = false; // it ended by itself in time, without crashing
    int exitCode = -1;     // when it finished
    QString output;        // standard output
    QString errors;        // standard error

    // Both, as a log shows them.
    QString log() const { return output + errors; }
};

// `environment` with no locale set, as a fresh install or a container has it.
inline QProcessEnvironment
withoutLocale(QProcessEnvironment environment = QProcessEnvironment::systemEnvironment())
{
    for (const QString &name : environment.keys()) {
        if (name.startsWith(QStringLiteral("LC_")) || name.startsWith(QStringLiteral("LANG")))
            environment.remove(name);
    }
    return environment;
}

// Runs `program` to its end, or for `timeout` milliseconds at the most.
inline Ran run(const QString &program, const QStringList &arguments, int timeout = 30000,
               const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Ran result;
    result.finished =
        process.waitForFinished(timeout) && process.exitStatus() == QProcess::NormalExit;
    if (result.finished)
        result.exitCode = process.exitCode();
    result.output = QString::fromUtf8(process.readAllStandardOutput());
    result.errors = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// Whether this user can make a mount namespace of its own, for a small disk
// of its own: not in a chroot, where the kernel makes no user namespace, nor
// where the system allows none.
inline bool makesMountNamespaces()
{
    const Ran tried =
        run(QStringLiteral("unshare"), {QStringLiteral("-rm"), QStringLiteral("true")});
    return tried.finished && tried.exitCode == 0;
}
