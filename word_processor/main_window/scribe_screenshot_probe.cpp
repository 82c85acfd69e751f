// Opens VH_Scribe's main window on a text, opens the comments window on it
// and saves a picture of the screen: the picture of the annotation windows
// in the documentation.  Usage: scribe_screenshot_probe TEXT.rtf OUT.png
// (under Xvfb).  Every message is answered with its default button.

#include <QApplication>
#include <QFile>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include "common/core/host.h"
#include "common/platform/system/message_box.h"
#include "word_processor/annotations/comments_window.h"
#include "word_processor/core/scribe_globals.h"
#include "common/platform/widgets/text_control.h"
#include "word_processor/main_window/document_window.h"
#include "word_processor/main_window/scribe_host.h"
#include "word_processor/main_window/scribe_main_window.h"

namespace {
class DefaultAnswers : public vh::PromptInterceptor {
 public:
  int message(const vh::MessageRequest &request) override { return request.defaultCode(); }
  std::optional<QString> input(const vh::InputRequest &request) override { return request.defaultText; }
};
}  // namespace

int main(int argc, char *argv[]) {
  QApplication app(argc, argv);
  if (argc < 3) return 2;
  DefaultAnswers answers;
  vh::setPromptInterceptor(&answers);
  QTemporaryDir folder;
  QFile settings(folder.filePath(QStringLiteral("VH_Scribe.ini")));
  if (settings.open(QIODevice::WriteOnly)) settings.write(QByteArray("\r\n").repeated(1245));
  settings.close();
  vh::scribe::ResetGlobal(folder.path());
  vh::scribe::ScribeMainWindow main;
  vh::scribe::ScribeHost host(&main);
  vh::Host::install(&host);
  vh::scribe::G().frame = &main;
  vh::scribe::bindScribeSettings(host);
  main.resize(1000, 700);
  main.move(0, 0);
  main.startUp(QString::fromLocal8Bit(argv[1]));
  main.show();
  const QString out = QString::fromLocal8Bit(argv[2]);
  QTimer::singleShot(800, &main, [&main] {
    // Commented ranges always highlighted, as the setting can ask.
    if (auto *w = main.activeWindow()) w->TXTextControl1->setCommentHighlightMode(3);
    main.runCommand(QStringLiteral("cmdBrowseComments"));
    if (auto *w = vh::scribe::frmCommentInline::current()) w->move(520, 260);
  });
  QTimer::singleShot(2000, &main, [out, &main] {
    const QRect frame = main.frameGeometry();
    QApplication::primaryScreen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).save(out);
    QApplication::quit();
  });
  const int rc = app.exec();
  vh::Host::install(nullptr);
  vh::setPromptInterceptor(nullptr);
  return rc;
}
