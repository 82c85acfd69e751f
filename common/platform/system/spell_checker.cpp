#include "common/platform/system/spell_checker.h"

#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>
#include <QStringEncoder>
#include <hunspell.hxx>

#include "common/platform/system/suite_paths.h"

namespace vh {

struct SpellChecker::Impl {
  std::unique_ptr<Hunspell> speller;
  bool utf8 = true;
  QStringEncoder encoder;
  QStringDecoder decoder;
  // Answers given so far: a long text asks about the same words again and
  // again.
  QHash<QString, bool> known;

  std::string encode(const QString &word) {
    if (utf8) return word.toStdString();
    return QByteArray(encoder.encode(word)).toStdString();
  }
  QString decode(const std::string &word) {
    if (utf8) return QString::fromStdString(word);
    return decoder.decode(QByteArray::fromStdString(word));
  }
};

SpellChecker::SpellChecker() : d(std::make_unique<Impl>()) {}
SpellChecker::~SpellChecker() = default;

QString dictionaryPackage(const QString &language) {
  return QStringLiteral("hunspell-") + language.toLower().replace(QLatin1Char('_'), QLatin1Char('-'));
}

bool SpellChecker::open(const QString &language, const QString &folder, QString *error) {
  d->speller.reset();
  d->known.clear();
  QStringList folders;
  if (!folder.isEmpty()) {
    folders << folder;
  } else {
    // A dictionary laid beside the program wins over the system's, as the
    // lexicons of the program folder did.
    if (const QString own = programFolder(); !own.isEmpty()) folders << own;
    folders << QStringLiteral("/usr/share/hunspell") << QStringLiteral("/usr/share/myspell/dicts");
  }
  for (const QString &f : folders) {
    const QString aff = f + QLatin1Char('/') + language + QStringLiteral(".aff");
    const QString dic = f + QLatin1Char('/') + language + QStringLiteral(".dic");
    if (!QFileInfo(aff).isFile() || !QFileInfo(dic).isFile()) continue;
    d->speller = std::make_unique<Hunspell>(QFile::encodeName(aff).constData(), QFile::encodeName(dic).constData());
    const QString encoding = QString::fromStdString(d->speller->get_dict_encoding()).trimmed();
    d->utf8 = encoding.compare(QStringLiteral("UTF-8"), Qt::CaseInsensitive) == 0;
    if (!d->utf8) {
      const auto known = QStringConverter::encodingForName(encoding.toLatin1().constData());
      d->encoder = QStringEncoder(known.value_or(QStringConverter::Latin1));
      d->decoder = QStringDecoder(known.value_or(QStringConverter::Latin1));
    }
    return true;
  }
  if (error) {
    *error = QStringLiteral("No dictionary for ") + language + QStringLiteral(" in ") + folders.join(QStringLiteral(", ")) +
             QStringLiteral(".\r\n\r\nIt comes with the package ") + dictionaryPackage(language) + QLatin1Char('.');
  }
  return false;
}

bool SpellChecker::isOpen() const { return d->speller != nullptr; }

bool SpellChecker::check(const QString &word) const {
  if (!d->speller) return true;
  if (const auto it = d->known.constFind(word); it != d->known.cend()) return *it;
  const bool right = d->speller->spell(d->encode(word));
  if (d->known.size() > 200000) d->known.clear();
  d->known.insert(word, right);
  return right;
}

QStringList SpellChecker::suggest(const QString &word) const {
  QStringList out;
  if (!d->speller) return out;
  for (const std::string &s : d->speller->suggest(d->encode(word))) out << d->decode(s);
  return out;
}

void SpellChecker::addWord(const QString &word) {
  if (!d->speller) return;
  d->speller->add(d->encode(word));
  d->known.clear();
}

namespace {
bool wordChar(QChar c) { return c.isLetterOrNumber() || c.isMark(); }

// The next word at or after i: runs of letters with apostrophes inside.
// False at the text's end; otherwise i stands behind the word.
bool nextWord(const QString &text, qsizetype &i, qsizetype &start, bool &digit) {
  const qsizetype n = text.size();
  while (i < n && !wordChar(text.at(i))) ++i;
  if (i >= n) return false;
  start = i;
  digit = false;
  while (i < n) {
    const QChar c = text.at(i);
    if (wordChar(c)) {
      digit = digit || c.isDigit();
      ++i;
    } else if ((c == u'\'' || c == u'\u2019') && i + 1 < n && text.at(i + 1).isLetter() && i > start) {
      ++i;
    } else {
      break;
    }
  }
  return true;
}
}  // namespace

int nextMisspelling(const SpellChecker &checker, const QString &text, int from, int *length,
                    const QSet<QString> &ignored, const std::function<bool(qsizetype)> &keepGoing) {
  qsizetype i = std::max(0, from);
  // A start inside a word goes on from the word's end.
  if (i > 0 && i < text.size() && wordChar(text.at(i - 1)))
    while (i < text.size() && wordChar(text.at(i))) ++i;
  qsizetype start = 0;
  bool digit = false;
  // Asked every so many words: often enough to answer a stop at once,
  // seldom enough to cost nothing.
  constexpr int kWordsBetweenAsks = 20000;
  int untilAsk = kWordsBetweenAsks;
  while (nextWord(text, i, start, digit)) {
    if (keepGoing && --untilAsk == 0) {
      untilAsk = kWordsBetweenAsks;
      if (!keepGoing(i)) {
        if (length) *length = 0;
        return kSpellSearchStopped;
      }
    }
    const qsizetype len = i - start;
    if (len < 2 || digit) continue;
    const QString word = text.mid(start, len);
    if (ignored.contains(word) || checker.check(word)) continue;
    if (length) *length = int(len);
    return int(start);
  }
  if (length) *length = 0;
  return -1;
}

qint64 countWords(const QString &text) {
  qint64 words = 0;
  qsizetype i = 0, start = 0;
  bool digit = false;
  while (nextWord(text, i, start, digit)) ++words;
  return words;
}

}  // namespace vh
