#pragma once
// One round of VH_Workbench's spell check over a whole text, as
// "Spe&ll checker" runs it with nobody at the window: the words counted,
// then every unknown word found in turn in the live text and passed over.
// The text-tools benchmark calls it beside `hunspell -l`.

#include <QFile>
#include <QString>
#include <functional>

#include "common/platform/documents/spell_check_session.h"
#include "common/platform/system/spell_checker.h"

namespace vh::workbench {

struct SpellRoundResult {
  qint64 characters = 0, words = 0, misspellings = 0;
  bool ok = false;
};

// `yield` runs between words, as the window lets its input run.
inline SpellRoundResult spellCheckRound(const QString &file, const QString &language = QStringLiteral("en_GB"),
                                        const std::function<void()> &yield = {}) {
  SpellRoundResult r;
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly)) return r;
  const QString text = QString::fromUtf8(in.readAll());
  SpellChecker checker;
  if (!checker.open(language, QString())) return r;
  r.characters = text.size();
  r.words = countWords(text);
  SpellCheckSession session(checker, 0, text.size());
  std::function<bool(qsizetype)> keepGoing;
  if (yield) keepGoing = [&yield](qsizetype) {
      yield();
      return true;
    };
  while (session.next(text, keepGoing)) {
    ++r.misspellings;
    session.skip();
  }
  r.ok = true;
  return r;
}

}  // namespace vh::workbench
