#include "common/text_windows/word_count_box.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"

namespace vh {

qint64 countWordsInText(const QString &text) {
  qint64 words = 0;
  bool inWord = false;
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    // A paragraph or line separator of the text ends a word as a line end does.
    const bool separator = u == 9 || u == 10 || u == 12 || u == 13 || u == 32 || u == 0x2029 || u == 0x2028;
    if (separator) {
      if (inWord) ++words;
      inWord = false;
    } else {
      inWord = true;
    }
  }
  return inWord ? words + 1 : words;
}

QString groupedCount(qint64 n) {
  if (n == 0) return QString();
  QString digits = QString::number(n < 0 ? -n : n);
  for (qsizetype i = digits.size() - 3; i > 0; i -= 3) digits.insert(i, QLatin1Char(','));
  return n < 0 ? QLatin1Char('-') + digits : digits;
}

QString wordCountReport(qint64 words, qint64 characters, const QString &label) {
  const QString crlf = QStringLiteral("\r\n");
  return crlf + QStringLiteral("  Words in ") + label + QStringLiteral(": ") + groupedCount(words) + crlf + crlf +
         QStringLiteral("  Chars. in ") + label + QStringLiteral(": ") + groupedCount(characters);
}

frmWordsSoFar::frmWordsSoFar(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmWordsSoFar"));
  setWindowTitle(QString());
  auto *layout = new QVBoxLayout(this);
  Text1 = objectNamed(new QPlainTextEdit(this), "Text1");
  Text1->setReadOnly(true);
  Text1->setFocusPolicy(Qt::NoFocus);
  QString shown = Host::current().value(QStringLiteral("DialogText")).toString();
  shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  Text1->setPlainText(shown);
  Text1->setMinimumSize(twipsToPixels(4200), twipsToPixels(1300));
  layout->addWidget(Text1);
  cmdClose = objectNamed(new QPushButton(QStringLiteral("&Close"), this), "cmdClose");
  cmdClose->setDefault(true);
  layout->addWidget(cmdClose, 0, Qt::AlignHCenter);
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
  ApplyUserFontToControls(this, 0);
  ApplyWindowStyle(this);
  cmdClose->setFocus();
}

void frmWordsSoFar::showModal(QWidget *parent) {
  frmWordsSoFar w(parent);
  runModal(w);
}

}  // namespace vh
