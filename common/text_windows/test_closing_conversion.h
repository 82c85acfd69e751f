#pragma once
// A stand-in for the Word exports' conversion in tests: the user closes
// `window` (its close box) while it runs, then it makes the document.  `held` tells whether the close was still waiting
// for the conversion to end.

#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QWidget>
#include <functional>

#include "common/testing/user_close.h"

namespace vh::test {

inline std::function<bool(const QString &, const QString &, const QString &, QString *)> closingConversion(
    QWidget &window, bool &held) {
  return [&window, &held](const QString &, const QString &, const QString &docx, QString *) {
    closeAsTheUserWould(window);
    QCoreApplication::processEvents();
    held = window.isVisible();
    QFile f(docx);
    return f.open(QIODevice::WriteOnly) && f.write("PK") == 2;
  };
}

}  // namespace vh::test
