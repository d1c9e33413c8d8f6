#pragma once

#include <QObject>
#include <QString>
#include <QTest>
#include <cstdlib>
#include <source_location>

namespace testsupport {

// A control of a window under test, found as a user finds it: by its
// object name (and its kind). A missing one fails the test where it was
// asked for, naming it, and ends the test program: the test cannot go on
// without it, and a null pointer would only crash further on.
template <class Child = QWidget>
Child* child(const QObject& parent, const QString& name,
             const std::source_location where = std::source_location::current())
{
    if (auto* found = parent.findChild<Child*>(name))
        return found;
    const QByteArray message =
        QStringLiteral("%1 has no %2 named \"%3\"")
            .arg(parent.objectName().isEmpty()
                     ? QString::fromLatin1(parent.metaObject()->className())
                     : parent.objectName(),
                 QString::fromLatin1(Child::staticMetaObject.className()), name)
            .toUtf8();
    QTest::qFail(message.constData(), where.file_name(), static_cast<int>(where.line()));
    std::abort();
}

} // namespace testsupport
