// Any bytes through the XML pane's colouring and byte search: the colours
// lie over the text, which comes back unchanged and not marked changed;
// every character gets a colour; the byte search finds only true matches,
// overlapping ones included.  The locator's wildcard preparation refuses
// exactly the strings it must (and says so), and a collecting locate lists
// every plain find, each behind the one before.
#include <QApplication>
#include <QByteArray>
#include <QString>
#include <QTextBlock>
#include <QTextDocument>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "common/platform/system/ansi.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/locate_search.h"
#include "xml_viewer/viewer/tag_colouring.h"

using namespace vh::xml;

namespace {

// The check that failed, by its line, before the crash libFuzzer keeps.
[[noreturn]] void fail(int line) {
  std::fprintf(stderr, "xml_pane_fuzz: check at line %d failed\n", line);
  std::abort();
}

// No box ever opens: each is counted and answered with its default.
class CountingPrompts : public vh::PromptInterceptor {
 public:
  int message(const vh::MessageRequest &) override {
    ++messages;
    return vh::mb::No;
  }
  std::optional<QString> input(const vh::InputRequest &) override { return std::nullopt; }
  int messages = 0;
};

void checkWildcardPreparation(const QString &s, CountingPrompts &prompts) {
  for (const bool noWildcards : {false, true}) {
    prompts.messages = 0;
    const vh::WildcardPreparation prep = vh::PrepareWildcardSearch(s, noWildcards);
    const auto stars = s.count(u'*'), marks = s.count(u'?');
    const bool wild = !noWildcards && stars + marks > 0;
    const bool refused = s.isEmpty() || (wild && (stars + marks == s.size() || stars >= 2));
    if (prep.ok == refused) fail(__LINE__);
    // A refusal says why, except for the empty string.
    if (prompts.messages != ((refused && !s.isEmpty()) ? 1 : 0)) fail(__LINE__);
    if (prep.ok && wild && s.startsWith(u'*') && (prep.WildcardMode != 42 || !prep.forcesWholeWord)) fail(__LINE__);
    if (prep.ok && !wild && prep.WildcardMode != 0) fail(__LINE__);
  }
}

// A collecting, case-blind, plain locate over the text: the finds are the
// occurrences a scan gives that goes on behind each one.
void checkCollectingLocate(const QString &text, const QString &pattern) {
  if (pattern.isEmpty() || pattern.contains(u'*') || pattern.contains(u'?')) return;
  vh::TextControl control;
  control.setText(text);
  control.setSelStart(0);
  vh::LocateDocumentList documents;
  documents.add(&control, QStringLiteral("fuzz.xml"));
  vh::LocateSearch search(documents);
  search.yield = [] {};
  search.options.CollectAllFinds = 1;
  search.options.IgnoreCase = 1;
  search.RunLocateSearch(pattern);
  // The byte search refuses a string led by a zero byte; for a string led
  // by an ASCII letter it folds every byte by its 0x20 bit (the suite's
  // matcher), else it compares bytes as they are.
  const QByteArray bytes = vh::toAnsi(control.text()), wanted = vh::toAnsi(pattern);
  if (wanted.startsWith('\0')) {
    if (!search.finds.isEmpty()) fail(__LINE__);
    return;
  }
  const char lead = wanted.at(0);
  const bool folding = (lead >= 'a' && lead <= 'z') || (lead >= 'A' && lead <= 'Z');
  const auto same = [folding](char t, char p) { return folding ? ((t | 0x20) == (p | 0x20)) : t == p; };
  QList<int> expected;
  for (qsizetype at = 0; at + wanted.size() <= bytes.size();) {
    bool match = true;
    for (qsizetype k = 0; k < wanted.size() && match; ++k) match = same(bytes[at + k], wanted[k]);
    if (match) {
      expected.append(int(at));
      at += wanted.size();
    } else {
      ++at;
    }
  }
  QList<int> found;
  for (const vh::LocateFind &f : search.finds) found.append(f.position);
  if (found != expected) fail(__LINE__);
  for (qsizetype i = 1; i < found.size(); ++i)
    if (found[i] < found[i - 1] + wanted.size()) fail(__LINE__);
}

}  // namespace

// The font configuration read once at start-up stays until the process
// ends; that is no leak of the colouring.
extern "C" const char *__lsan_default_suppressions() { return "leak:libfontconfig\n"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static QApplication *app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "xml_pane_fuzz";
    static char *argv[] = {name, nullptr};
    return new QApplication(argc, argv);
  }();
  (void)app;
  static CountingPrompts prompts;
  vh::setPromptInterceptor(&prompts);
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  const QString text = QString::fromUtf8(bytes);

  QTextDocument document;
  document.setPlainText(text);
  document.setModified(false);
  const QString before = document.toPlainText();
  TagColouring colouring;
  colouring.setDocument(&document);
  colouring.rehighlight();
  if (document.toPlainText() != before || document.isModified() || document.isUndoAvailable()) fail(__LINE__);
  // The states carried from line to line are those of one pass over the
  // whole text.
  TagColourState whole, lines;
  QByteArray colours, lineColours;
  tagColours(before, whole, &colours);
  qsizetype at = 0;
  for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
    tagColours(b.text(), lines, &lineColours);
    if (lineColours != colours.mid(at, lineColours.size())) fail(__LINE__);
    for (const char c : lineColours)
      if (c < 0 || c > 3) fail(__LINE__);
    at += b.text().size() + 1;  // the line end changes no colour
  }
  colouring.setDocument(nullptr);
  if (document.toPlainText() != before) fail(__LINE__);

  // The byte search: the first half is the image, the rest the pattern.
  const qsizetype half = bytes.size() / 2;
  const QByteArray image = bytes.left(half), pattern = bytes.mid(half, 4);
  for (int caseFlag : {0, 1}) {
    const qsizetype found = InByteStr(image, 0, pattern, caseFlag);
    if (found >= 0) {
      if (found + pattern.size() > image.size()) fail(__LINE__);
      if (caseFlag == 0 && image.mid(found, pattern.size()) != pattern) fail(__LINE__);
      // Nothing earlier matches.
      if (caseFlag == 0 && image.indexOf(pattern) != found) fail(__LINE__);
    } else if (caseFlag == 0 && !pattern.isEmpty() && image.contains(pattern)) {
      fail(__LINE__);
    }
  }

  // The locator: the last few characters are the string searched for.
  const QString wanted = text.right(3);
  checkWildcardPreparation(wanted, prompts);
  checkCollectingLocate(text.left(text.size() - wanted.size()).left(4096), wanted);
  return 0;
}
