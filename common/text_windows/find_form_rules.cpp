#include "common/text_windows/find_form_rules.h"

#include <QLineEdit>

#include "common/platform/system/message_box.h"

namespace vh {

QStringList keepInHistory(QStringList history, const QString &entry) {
  if (!entry.isEmpty() && history.size() < kFindHistoryLimit && !history.contains(entry)) history.append(entry);
  return history;
}

QString fontAttributeName(int code) {
  static const char *names[] = {"Normal", "Bold", "Italic", "Underline", "Uppercase", "Lowercase", "Superscript", "Subscript", "Strikthru"};
  return code >= 1 && code <= 9 ? QLatin1String(names[code - 1]) : QString();
}

QPoint findWindowPlace(const QRect &main, const QSize &w, int place) {
  switch (place) {
    case 1: return {main.right() - w.width() + 1, main.top()};
    case 2: return {main.right() - w.width() + 1, main.bottom() - w.height() + 1};
    case 3: return {main.left(), main.bottom() - w.height() + 1};
    case 4: return main.topLeft();
    default: return {main.left() + (main.width() - w.width()) / 2, main.top() + (main.height() - w.height()) / 2};
  }
}

int replacementAttribute(const std::array<int, 7> &flags, int caseEntry) {
  // The first style ticked, in this order; a case choice goes over it.
  static const int codes[6] = {2, 3, 4, 9, 7, 8};
  int attribute = 0;
  for (int i = 0; i < 6; ++i)
    if (flags[size_t(i)] != 0) {
      attribute = codes[i];
      break;
    }
  if (caseEntry == 2) attribute = 5;
  if (caseEntry == 3) attribute = 6;
  return attribute;
}

QLineEdit *LineForPickedWord(QLineEdit *find, QLineEdit *replace, QWidget *parent) {
  if (!replace) return find;
  const int answer = msgBox(QStringLiteral("Deposit item in the search input line?\r\n\r\n"
                                           "( \"No\" puts it in the replace input line )\t"),
                            mb::YesNo | mb::Question, QString(), parent);
  return answer == mb::Yes ? find : answer == mb::No ? replace : nullptr;
}

}  // namespace vh
