#pragma once
// Spelling through hunspell: a dictionary by its language ("en_US",
// "en_GB") from a folder (the system's dictionaries when none is given),
// the words of a text it does not know, suggestions, and a user list of
// words taken as right for the run.

#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace vh {

class SpellChecker {
 public:
  SpellChecker();
  ~SpellChecker();
  SpellChecker(const SpellChecker &) = delete;
  SpellChecker &operator=(const SpellChecker &) = delete;

  // Opens "<folder>/<language>.aff" and ".dic"; an empty folder looks in
  // the program folder, then in the system's dictionary folders.  False with *error naming the missing
  // file and the package that brings it.
  bool open(const QString &language, const QString &folder, QString *error = nullptr);
  bool isOpen() const;
  bool check(const QString &word) const;
  QStringList suggest(const QString &word) const;
  // Right for the rest of the run: the word and its forms as the
  // dictionary builds them from it.
  void addWord(const QString &word);

 private:
  struct Impl;
  std::unique_ptr<Impl> d;
};

// The Debian package that brings a language's dictionary.
QString dictionaryPackage(const QString &language);

// The next word of the text at or after `from` that the checker does not
// know and `ignored` does not hold: its position (-1 for none) and length.
// Words are runs of letters with apostrophes inside; a word that holds a
// digit or is one letter long is never checked.
// A long stretch of known words asks `keepGoing` (with the position
// reached) now and then; when it answers false the search stops and
// returns kSpellSearchStopped.
inline constexpr int kSpellSearchStopped = -2;
int nextMisspelling(const SpellChecker &checker, const QString &text, int from, int *length,
                    const QSet<QString> &ignored = {}, const std::function<bool(qsizetype)> &keepGoing = {});

// The words of the text as nextMisspelling cuts them, one-letter words and
// words with digits too, so that a count and a check agree.
qint64 countWords(const QString &text);

}  // namespace vh
