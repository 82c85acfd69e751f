// The program's window style reaches the windows its commands open: with
// the flat style on, each of them opens white, modal or not.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include "word_processor/core/scribe_settings.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

// Notes the window colour of each window as it shows, then closes it, so
// that a modal one returns at once.
class ShownWindows : public QObject {
 public:
  QMap<QString, QColor> ground;
  bool eventFilter(QObject *watched, QEvent *event) override {
    auto *w = qobject_cast<QWidget *>(watched);
    if (event->type() != QEvent::Show || !w || !w->isWindow() || w->objectName() == QLatin1String("frmMDIParent"))
      return false;
    // A window without a name by its caption.
    ground.insert(w->objectName().isEmpty() ? w->windowTitle() : w->objectName(), w->palette().color(QPalette::Window));
    QPointer<QWidget> shown(w);
    QTimer::singleShot(0, w, [shown] {
      if (auto *d = qobject_cast<QDialog *>(shown.data())) d->reject();
      else if (shown) shown->close();
    });
    return false;
  }
};

class ScribeWindowStyleTest : public test::ScribeTest {};

TEST_F(ScribeWindowStyleTest, TheFlatStyleReachesTheWindowsOfTheCommands) {
  start(writeFile(QStringLiteral("a.txt"), "one\r\ntwo\r\nthree"));
  main->show();
  G().settings.set(line::ButtonColours, 0);
  G().settings.set(line::Windows10Style, 1);
  struct Case {
    const char *command, *window;
  };
  const Case cases[] = {{"mnuFile_Drafts", "frmDrafts"},
                        {"mnuMisc_Browser", "frmLocationsOfProgs"},
                        {"mnuInsert_FormattedString", "frmFormattedStrings"},
                        {"mnuStructure_FirstLines", "frmGetFirstLines"},
                        {"mnuSnipwatch", "frmWinClips"},
                        {"mnuFile_Recent", "Recent files list"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.command);
    ShownWindows shown;
    qApp->installEventFilter(&shown);
    main->runCommand(QLatin1String(c.command));
    QApplication::processEvents();
    qApp->removeEventFilter(&shown);
    ASSERT_TRUE(shown.ground.contains(QLatin1String(c.window)));
    EXPECT_EQ(shown.ground.value(QLatin1String(c.window)), QColor(Qt::white));
  }
}

}  // namespace
}  // namespace vh::scribe
