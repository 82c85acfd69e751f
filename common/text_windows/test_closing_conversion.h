#pragma once
// Stand-ins for the Word exports' conversion in tests, run inside the
// export's wait as LibreOffice's is.  closingConversion: the user closes
// `window` (its close box) while it runs, then it makes the document;
// `held` tells whether the close was still waiting for the conversion to
// end.  conversionDuring: `during` runs while the office works (closes, a
// quit), then the document is made, or, given a `failure`, none is and the
// office's reason is that.

#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QWidget>
#include <functional>

#include "common/testing/user_close.h"

namespace vh::test {

using ConversionStandIn = std::function<bool(const QString &, const QString &, const QString &, QString *)>;

inline ConversionStandIn conversionDuring(std::function<void()> during, QString failure = QString()) {
  return [during = std::move(during), failure](const QString &, const QString &, const QString &docx,
                                               QString *error) {
    during();
    QCoreApplication::processEvents();
    if (!failure.isEmpty()) {
      *error = failure;
      return false;
    }
    QFile f(docx);
    return f.open(QIODevice::WriteOnly) && f.write("PK") == 2;
  };
}

inline ConversionStandIn closingConversion(QWidget &window, bool &held) {
  return [&window, &held, make = conversionDuring([] {})](const QString &program, const QString &rtf,
                                                          const QString &docx, QString *error) {
    closeAsTheUserWould(window);
    QCoreApplication::processEvents();
    held = window.isVisible();
    return make(program, rtf, docx, error);
  };
}

}  // namespace vh::test
