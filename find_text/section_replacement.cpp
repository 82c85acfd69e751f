#include "find_text/section_replacement.h"

#include <QFile>
#include <QFileInfo>
#include <QTextCursor>
#include <QTextDocument>
#include <vector>

#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/widgets/text_control_positions.h"
#include "find_text/search_text.h"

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
                 const SectionConfirmation &confirm, const std::function<bool(qsizetype, qsizetype)> &accept) {
  Decisions d;
  QString shown;          // the text before `copied` as it now stands
  qsizetype copied = 0;   // control index up to which `shown` is made
  qsizetype from = 0;
  for (;;) {
    const qsizetype at = control.indexOf(section, from, Qt::CaseSensitive);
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

SectionResult replaceInPlainFile(const QString &path, const QString &section, const QString &replacement,
                                 const SectionConfirmation &confirm) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return leftAlone(file.errorString());
  if (file.size() > kMaxDecodedPlainBytes) return leftAlone(QStringLiteral("too large"));
  const QByteArray bytes = file.readAll();
  file.close();
  const DecodedText decoded = decodePlainText(bytes);
  // Zero characters mark a binary file (a Word document, a picture), which
  // written back as text would be destroyed.
  if (decoded.text.contains(QChar(0))) return leftAlone(QStringLiteral("not a text file"));
  const QString &text = decoded.text;
  const ControlMap map = mapControl(text);
  const QString inserted = withLineEndsOf(replacement, text);
  qsizetype taken = 0;  // text index up to which a replacement has taken the text
  const Decisions d = decide(map.control, section, controlTextOfPlain(inserted), confirm,
                             [&](qsizetype at, qsizetype length) {
                               // A section that began inside a line end already replaced.
                               if (map.start[size_t(at)] < taken) return false;
                               taken = map.end[size_t(at + length - 1)];
                               return true;
                             });
  SectionResult r;
  if (d.aborted) {
    r.aborted = true;
    return r;
  }
  if (d.replaced.empty()) return r;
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
    ++r.replacements;
  }
  out += QStringView(text).mid(copied);
  TextEncoding encoding = decoded.encoding;
  if (encoding == TextEncoding::Ansi && !ansiCanHold(out))
    return leftAlone(QStringLiteral("the replacement holds characters that the file's code page cannot hold"));
  QString error;
  if (!writeWholeFile(path, encodePlainText(out, encoding), &error)) {
    r.problem = error;
    r.replacements = 0;
    return r;
  }
  r.written = true;
  return r;
}

// --- Rich text ---

SectionResult replaceInRichTextFile(const QString &path, const QString &section, const QString &replacement,
                                    const SectionConfirmation &confirm) {
  if (QFileInfo(path).size() > kMaxDocumentBytes) return leftAlone(QStringLiteral("too large"));
  QTextDocument document;
  const IoResult loaded = loadTextDocument(path, textformat::Rtf, &document);
  if (!loaded.ok) return leftAlone(loaded.error);
  const TextPositions positions(&document);
  const QString control = positions.text();
  const QString inserted = withLineEndsOf(replacement, QStringLiteral("\r\n"));
  const Decisions d =
      decide(control, section, inserted, confirm, [](qsizetype, qsizetype) { return true; });
  SectionResult r;
  if (d.aborted) {
    r.aborted = true;
    return r;
  }
  if (d.replaced.empty()) return r;
  // From the last to the first, so that earlier places stay where they are.
  QString paragraphs = inserted;
  paragraphs.replace(QStringLiteral("\r\n"), QString(QChar::ParagraphSeparator));
  for (auto it = d.replaced.rbegin(); it != d.replaced.rend(); ++it) {
    const int from = int(controlPositionOfIndex(control, it->first));
    const int to = int(controlPositionOfIndex(control, it->first + it->second));
    QTextCursor cursor(&document);
    cursor.setPosition(positions.toQt(from, TextPositions::Round::Down));
    cursor.setPosition(positions.toQt(to, TextPositions::Round::Up), QTextCursor::KeepAnchor);
    cursor.insertText(paragraphs);
    ++r.replacements;
  }
  const IoResult saved = saveTextDocument(path, textformat::Rtf, document, loaded.page);
  if (!saved.ok) {
    r.problem = saved.error;
    r.replacements = 0;
    return r;
  }
  r.written = true;
  return r;
}

}  // namespace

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

SectionResult replaceSectionsInFile(const QString &path, const QString &section, const QString &replacement,
                                    const SectionConfirmation &confirm) {
  if (section.isEmpty()) return leftAlone(QStringLiteral("the section to find is empty"));
  // Typed line ends are compared as the text's own: CR LF.
  const QString wanted = controlTextOfPlain(section);
  if (path.endsWith(QLatin1String(".rtf"), Qt::CaseInsensitive))
    return replaceInRichTextFile(path, wanted, replacement, confirm);
  return replaceInPlainFile(path, wanted, replacement, confirm);
}

}  // namespace vh::seeker
