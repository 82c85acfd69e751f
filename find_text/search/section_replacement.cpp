#include "find_text/search/section_replacement.h"

#include <QFile>
#include <cctype>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringMatcher>
#include <QTextCursor>
#include <QTextDocument>
#include <memory>
#include <optional>
#include <vector>

#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/text_find.h"
#include "common/platform/widgets/text_control_positions.h"
#include "find_text/search/search_text.h"

namespace vh::seeker {

namespace {

SectionResult leftAlone(const QString &problem) {
  SectionResult r;
  r.problem = problem;
  return r;
}

// The occurrences to replace, in control-text indices, as the user decides
// them one by one.
struct Decisions {
  std::vector<std::pair<qsizetype, qsizetype>> replaced;  // index, length in the control text
  bool aborted = false;
};

// Walks the occurrences of the section in the control text; `accept` may
// refuse an occurrence that cannot be replaced on its own.
Decisions decide(const QString &control, const QString &section, const QString &replacementControl,
                 Qt::CaseSensitivity sensitivity, const SectionConfirmation &confirm,
                 const std::function<bool(qsizetype, qsizetype)> &accept) {
  Decisions d;
  QString shown;          // the text before `copied` as it now stands
  qsizetype copied = 0;   // control index up to which `shown` is made
  qsizetype from = 0;
  // One skip table for the whole text: QString::indexOf hashes every
  // character for a section of up to five.  Case for case, the first and
  // last characters eight places at a time beat the table (a short
  // section skips only a few characters a step).
  const QStringMatcher matcher(section, sensitivity);
  const bool caseForCase = sensitivity == Qt::CaseSensitive;
  for (;;) {
    const qsizetype at = caseForCase ? findCaseForCase(control, from, section) : matcher.indexIn(control, from);
    if (at < 0) break;
    from = at + section.size();
    if (!accept(at, section.size())) continue;
    if (confirm) {
      const QString text = shown + control.mid(copied);
      const qsizetype shownAt = shown.size() + (at - copied);
      const int answer = confirm(text, controlPositionOfIndex(text, shownAt), controlPositionOfIndex(text, shownAt + section.size()) - controlPositionOfIndex(text, shownAt));
      if (answer == sectionanswer::Abort) {
        d.aborted = true;
        return d;
      }
      if (answer == sectionanswer::NextFile) break;
      if (answer == sectionanswer::Skip) continue;
      shown += control.mid(copied, at - copied) + replacementControl;
      copied = at + section.size();
    }
    d.replaced.emplace_back(at, section.size());
  }
  return d;
}

// --- Plain files ---

// For each character of the control text, the characters of the file's
// text it stands for.
struct ControlMap {
  QString control;
  std::vector<int> start, end;
};

// No lone CR or LF and none of the characters the control text writes
// otherwise.
bool isOwnControlText(const QString &text) {
  const qsizetype n = text.size();
  const QChar *c = text.constData();
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t u = c[i].unicode();
    if (u == u'\r') {
      if (i + 1 >= n || c[i + 1] != QLatin1Char('\n')) return false;
      ++i;
    } else if (u == u'\n' || u == 0x2028 || u == 0x2029 || u == 0xFDD0 || u == 0xFDD1) {
      return false;
    }
  }
  return true;
}

ControlMap mapControl(const QString &text) {
  ControlMap m;
  m.control.reserve(text.size());
  auto put = [&](QStringView chars, qsizetype from, qsizetype to) {
    for (const QChar c : chars) {
      m.control += c;
      m.start.push_back(int(from));
      m.end.push_back(int(to));
    }
  };
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t u = text[i].unicode();
    if (u == u'\r' && i + 1 < n && text[i + 1] == QLatin1Char('\n')) {
      put(u"\r\n", i, i + 2);
      ++i;
    } else if (u == u'\r' || u == u'\n' || u == 0x2029 || u == 0xFDD0 || u == 0xFDD1) {
      put(u"\r\n", i, i + 1);
    } else if (u == 0x2028) {
      put(u"\n", i, i + 1);
    } else {
      put(QStringView(text).mid(i, 1), i, i + 1);
    }
  }
  return m;
}

}  // namespace

// --- One file, loaded once, replaced in by passes, written once ---

struct TextFileEdit::Plain {
  QString text;
  TextEncoding encoding = TextEncoding::Ansi;
  // Whether `text` is its own control text, known once asked until a
  // replacement may have changed it.
  std::optional<bool> ownControl;
  bool isOwnControl() {
    if (!ownControl) ownControl = isOwnControlText(text);
    return *ownControl;
  }
};

struct TextFileEdit::Rich {
  QTextDocument document;
  PageAttributes page;
};

TextFileEdit::TextFileEdit() = default;
TextFileEdit::~TextFileEdit() = default;

namespace {

// Documents whose text the program reads through a converter, or not at
// all: written back as text they would be destroyed.
bool isDocumentFormat(const QString &path, const QByteArray &start) {
  static const char *const kEndings[] = {".pdf", ".doc", ".docx", ".dot", ".dotx", ".xls", ".xlsx", ".ppt",
                                         ".pptx", ".pub", ".mdb", ".accdb", ".dbf", ".odt", ".ods", ".odp"};
  for (const char *e : kEndings)
    if (path.endsWith(QLatin1String(e), Qt::CaseInsensitive)) return true;
  // The same whatever the name: PDF, zip (office documents) and OLE files.
  return start.startsWith("%PDF-") || start.startsWith("PK\x03\x04") ||
         start.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
}

// The groups of a rich-text file that the reader keeps and the writer gives
// back; a file with any other ignorable group, a picture or an object would
// lose it when written back.
QString richTextLoss(const QByteArray &bytes) {
  static const char *const kKeptDestinations[] = {"annotation", "atnid",   "atnauthor", "atrfstart", "atrfend",
                                                  "atndate",    "bkmkstart", "bkmkend", "fldinst"};
  static const char *const kDropped[] = {"pict", "object", "objdata", "bin", "shp", "shppict", "nonshppict"};
  auto wordAt = [&](qsizetype at) {
    qsizetype end = at;
    while (end < bytes.size() && std::isalpha(static_cast<unsigned char>(bytes[end]))) ++end;
    return bytes.mid(at, end - at);
  };
  for (qsizetype at = bytes.indexOf("{\\*\\"); at >= 0; at = bytes.indexOf("{\\*\\", at + 1)) {
    const QByteArray word = wordAt(at + 4);
    bool kept = false;
    for (const char *k : kKeptDestinations) kept = kept || word == k;
    if (!kept) return QStringLiteral("it holds a group (\\") + QString::fromLatin1(word) + QStringLiteral(") that would be lost");
  }
  for (qsizetype at = bytes.indexOf('\\'); at >= 0; at = bytes.indexOf('\\', at + 1)) {
    const QByteArray word = wordAt(at + 1);
    for (const char *d : kDropped)
      if (word == d) return QStringLiteral("it holds a picture or an object that would be lost");
  }
  return QString();
}

// UTF-8 whose last character was cut off (a copy or a download broken
// off): read as Windows-1252 it would take a replacement in that code
// page, in a file that is UTF-8 up to its last bytes.  Windows-1252 that
// only ends in such a byte is no valid UTF-8 before it.
bool isUtf8CutShort(const QByteArray &bytes) {
  const qsizetype n = bytes.size();
  for (qsizetype lead = n - 1; lead >= 0 && lead >= n - 3; --lead) {
    const auto b = static_cast<unsigned char>(bytes[lead]);
    if ((b & 0xC0) == 0x80) continue;  // a continuation byte
    const qsizetype needed = b >= 0xF0 && b <= 0xF4 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 && b < 0xE0 ? 2 : 0;
    if (needed == 0 || n - lead >= needed) return false;
    const QByteArray before = bytes.left(lead);
    bool wide = false;
    for (const char c : before) wide = wide || static_cast<unsigned char>(c) >= 0x80;
    if (!wide) return false;
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = decoder(before);
    return !decoder.hasError();
  }
  return false;
}

}  // namespace

bool TextFileEdit::load(const QString &path) {
  path_ = path;
  plain_.reset();
  rich_.reset();
  problem_.clear();
  // A pipe would hold the search until someone writes to it, and read as
  // an empty text; a device never ends.
  if (const QFileInfo info(path); info.exists() && !info.isFile()) return fail(notAFileReason());
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return fail(file.errorString());
  const bool rtfName = path.endsWith(QLatin1String(".rtf"), Qt::CaseInsensitive);
  if (file.size() > (rtfName ? kMaxDocumentBytes : kMaxDecodedPlainBytes)) return fail(QStringLiteral("too large"));
  const QByteArray bytes = file.readAll();
  // A read that failed part way gave a text cut short, which written back
  // would take the rest of the file with it.
  if (file.error() != QFileDevice::NoError) return fail(file.errorString());
  file.close();
  if (isDocumentFormat(path, bytes.left(8))) return fail(QStringLiteral("not a text file"));
  // Rich text by its content: a plain text named ".rtf" stays plain text.
  if (rtfName && bytes.trimmed().startsWith("{\\rtf")) {
    const QString loss = richTextLoss(bytes);
    if (!loss.isEmpty()) return fail(loss);
    auto rich = std::make_unique<Rich>();
    const IoResult loaded = loadTextDocument(path, textformat::Rtf, &rich->document);
    if (!loaded.ok) return fail(loaded.error);
    // A damaged file was read only in part.
    if (!loaded.warning.isEmpty()) return fail(QStringLiteral("it is damaged and could be read only in part"));
    rich->page = loaded.page;
    rich_ = std::move(rich);
    return true;
  }
  DecodedText decoded = decodePlainText(bytes);
  if (decoded.encoding == TextEncoding::Ansi && isUtf8CutShort(bytes))
    return fail(QStringLiteral("it is UTF-8 cut short: its last character is incomplete"));
  // Zero characters mark a binary file (a Word document, a picture), which
  // written back as text would be destroyed.
  if (decoded.text.contains(QChar(0))) return fail(QStringLiteral("not a text file"));
  // What could not be read exactly would be written back changed.
  if (!plainTextReadsBackExactly(bytes, decoded))
    return fail(QStringLiteral("its text cannot be read without loss"));
  plain_ = std::make_unique<Plain>(Plain{std::move(decoded.text), decoded.encoding, std::nullopt});
  return true;
}

bool TextFileEdit::fail(const QString &problem) {
  problem_ = problem;
  return false;
}

QString TextFileEdit::controlText() const {
  if (plain_) return controlTextOfPlain(plain_->text);
  if (rich_) return TextPositions(&rich_->document).text();
  return QString();
}

TextFileEdit::Pass TextFileEdit::replace(const QString &section, const QString &replacement,
                                         const SectionConfirmation &confirm, const ReplaceOptions &options) {
  Pass pass;
  if (section.isEmpty() || (!plain_ && !rich_)) return pass;
  if (plain_ && plain_->isOwnControl() && !section.startsWith(QLatin1Char('\n')) &&
      !section.endsWith(QLatin1Char('\r'))) {
    // The text is its own control text (CR LF line ends or none): the
    // occurrences are its own places, without a map of every character.
    QString &text = plain_->text;
    const QString inserted = options.ownLineEnds ? replacement : withLineEndsOf(replacement, text);
    const Decisions d = decide(text, section, controlTextOfPlain(inserted), options.sensitivity, confirm,
                               [&](qsizetype at, qsizetype length) {
                                 return !options.accept || options.accept(text, at, length);
                               });
    pass.aborted = d.aborted;
    if (d.aborted || d.replaced.empty()) return pass;
    QString out;
    out.reserve(text.size());
    qsizetype copied = 0;
    for (const auto &[at, length] : d.replaced) {
      out += QStringView(text).mid(copied, at - copied);
      out += inserted;
      copied = at + length;
      ++pass.replacements;
    }
    out += QStringView(text).mid(copied);
    text = std::move(out);
    // The section neither began nor ended inside a CR LF, so the text stays
    // its own control text when the inserted text is and leaves no CR or
    // LF alone at its ends.
    if (!isOwnControlText(inserted) || inserted.startsWith(QLatin1Char('\n')) || inserted.endsWith(QLatin1Char('\r')))
      plain_->ownControl.reset();
    replacements_ += pass.replacements;
    return pass;
  }
  if (plain_) {
    const QString &text = plain_->text;
    const ControlMap map = mapControl(text);
    const QString inserted = options.ownLineEnds ? replacement : withLineEndsOf(replacement, text);
    qsizetype taken = 0;  // text index up to which a replacement has taken the text
    const Decisions d =
        decide(map.control, section, controlTextOfPlain(inserted), options.sensitivity, confirm,
               [&](qsizetype at, qsizetype length) {
                 // A section that began inside a line end already replaced.
                 if (map.start[size_t(at)] < taken) return false;
                 if (options.accept && !options.accept(map.control, at, length)) return false;
                 taken = map.end[size_t(at + length - 1)];
                 return true;
               });
    pass.aborted = d.aborted;
    if (d.aborted || d.replaced.empty()) return pass;
    QString out;
    out.reserve(text.size());
    qsizetype copied = 0;
    for (const auto &[at, length] : d.replaced) {
      const int a = map.start[size_t(at)];
      const int b = map.end[size_t(at + length - 1)];
      if (a < copied) continue;
      out += QStringView(text).mid(copied, a - copied);
      out += inserted;
      copied = b;
      ++pass.replacements;
    }
    out += QStringView(text).mid(copied);
    plain_->text = std::move(out);
    plain_->ownControl.reset();
    replacements_ += pass.replacements;
    return pass;
  }
  const TextPositions positions(&rich_->document);
  const QString control = positions.text();
  // Every line end is a paragraph end in rich text.
  const QString inserted = withLineEndsOf(replacement, QStringLiteral("\r\n"));
  const Decisions d = decide(control, section, inserted, options.sensitivity, confirm,
                             [&](qsizetype at, qsizetype length) {
                               return !options.accept || options.accept(control, at, length);
                             });
  pass.aborted = d.aborted;
  if (d.aborted || d.replaced.empty()) return pass;
  // From the last to the first, so that earlier places stay where they are.
  QString paragraphs = inserted;
  paragraphs.replace(QStringLiteral("\r\n"), QString(QChar::ParagraphSeparator));
  for (auto it = d.replaced.rbegin(); it != d.replaced.rend(); ++it) {
    const int from = int(controlPositionOfIndex(control, it->first));
    const int to = int(controlPositionOfIndex(control, it->first + it->second));
    QTextCursor cursor(&rich_->document);
    cursor.setPosition(positions.toQt(from, TextPositions::Round::Down));
    cursor.setPosition(positions.toQt(to, TextPositions::Round::Up), QTextCursor::KeepAnchor);
    cursor.insertText(paragraphs);
    ++pass.replacements;
  }
  replacements_ += pass.replacements;
  return pass;
}

bool TextFileEdit::save() { return save(nullptr); }

bool TextFileEdit::save(WholeFileBatch &batch) { return save(&batch); }

bool TextFileEdit::save(WholeFileBatch *batch) {
  if (plain_) {
    TextEncoding encoding = plain_->encoding;
    if (encoding == TextEncoding::Ansi && !ansiCanHold(plain_->text))
      return fail(QStringLiteral("the replacement holds characters that the file's code page cannot hold"));
    QString error;
    const QByteArray bytes = encodePlainText(plain_->text, encoding);
    if (!(batch ? batch->add(path_, bytes, &error) : writeWholeFile(path_, bytes, &error))) return fail(error);
    return true;
  }
  if (rich_) {
    const IoResult saved = saveTextDocument(path_, textformat::Rtf, rich_->document, rich_->page);
    if (!saved.ok) return fail(saved.error);
    return true;
  }
  return fail(QStringLiteral("nothing loaded"));
}


QString withLineEndsOf(const QString &replacement, const QString &text) {
  QString end = QStringLiteral("\r\n");
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('\r')) {
      end = (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ? QStringLiteral("\r\n") : QStringLiteral("\r");
      break;
    }
    if (text[i] == QLatin1Char('\n')) {
      end = QStringLiteral("\n");
      break;
    }
  }
  QString out = replacement;
  out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  if (end != QLatin1String("\n")) out.replace(QLatin1Char('\n'), end);
  return out;
}

const QString *TextFileEdit::plainText() const { return plain_ ? &plain_->text : nullptr; }

QString documentWriteBackProblem(const QString &path, QString *lineEnd) {
  if (lineEnd) *lineEnd = QStringLiteral("\r\n");
  TextFileEdit edit;
  if (!edit.load(path)) return edit.problem();
  const QString *plain = edit.plainText();
  if (!plain) return QString();
  const QString &text = *plain;
  if (lineEnd) *lineEnd = plainTextLineEnd(text);
  if (text.contains(QChar(0x2028)) || text.contains(QChar(0x2029)) || withLineEndsOf(text, text) != text)
    return QStringLiteral("its line ends are not all alike");
  return QString();
}

SectionResult replaceSectionsInFile(const QString &path, const QString &section, const QString &replacement,
                                    const SectionConfirmation &confirm, const ReplaceOptions &options) {
  if (section.isEmpty()) return leftAlone(QStringLiteral("the section to find is empty"));
  TextFileEdit edit;
  if (!edit.load(path)) return leftAlone(edit.problem());
  // Typed line ends are compared as the text's own: CR LF.
  const TextFileEdit::Pass pass = edit.replace(controlTextOfPlain(section), replacement, confirm, options);
  SectionResult r;
  r.read = true;
  if (pass.aborted) {
    r.aborted = true;
    return r;
  }
  if (pass.replacements == 0) return r;
  if (!edit.save()) {
    r.problem = edit.problem();
    return r;
  }
  r.replacements = pass.replacements;
  r.written = true;
  return r;
}

}  // namespace vh::seeker
