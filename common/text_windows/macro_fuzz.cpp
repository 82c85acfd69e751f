// Feeds arbitrary macro texts to the parser and the interpreter on a text
// box that no window shows.  The first half of the input is the macro, the
// second the text it runs on; loops are cut short by a round budget, and
// every message box is answered at once.  The input's length picks smart
// quotes and the word processor's ways (nothing inserted after a failed
// find, counts past 16 bits), so both programs' macros are driven.

#include <QApplication>
#include <QByteArray>

#include <cstdint>
#include <cstdlib>
#include <optional>

#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/macro_interpreter.h"

namespace {

class Answers : public vh::PromptInterceptor {
 public:
  int message(const vh::MessageRequest &request) override { return request.defaultCode(); }
  std::optional<QString> input(const vh::InputRequest &) override { return std::nullopt; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static int argc = 1;
  static char name[] = "macro_fuzz";
  static char *argv[] = {name, nullptr};
  static QApplication *app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);
  }();
  static Answers answers;
  vh::setPromptInterceptor(&answers);
  static vh::TextControl *box = new vh::TextControl;
  (void)app;

  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  const QString macro = QString::fromUtf8(bytes.left(bytes.size() / 2));
  const QString text = QString::fromUtf8(bytes.mid(bytes.size() / 2));
  box->setText(text.left(2000));
  box->setSelStart(0);
  const QStringList lines = vh::parseMacroLines(macro, bytes.size() % 2 == 1);
  for (const QString &l : lines) {
    const qsizetype brace = l.indexOf(QLatin1Char('}'));
    if (brace >= 0 && brace != l.size() - 1) abort();
  }
  int steps = 0;
  vh::MacroHooks hooks;
  hooks.activeText = [] { return box; };
  hooks.activeCaption = [] { return QString(); };
  hooks.log = [](const QString &) {};
  hooks.markAltered = [] {};
  hooks.newText = [](const QString &) {};
  hooks.switchText = [](const QString &) { return false; };
  // A bounded number of checks, so an endless loop body stops.
  hooks.stopRequested = [&steps] { return ++steps > 2000; };
  hooks.wideCounts = hooks.paragraphCommands = hooks.takenLineLoggedOnce =
      hooks.repeatStartLoggedAsWord = hooks.moveHomeOnFirstLine = (bytes.size() / 2) % 2 == 1;
  vh::MacroInterpreter(hooks).run(lines);
  if (box->selStart() < 0 || box->selStart() > box->textLength()) abort();
  if (box->textLength() > 4000000) abort();
  return 0;
}
