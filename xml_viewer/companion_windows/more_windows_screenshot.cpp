// The pictures the documentation shows of VH_Tagscope's settings window,
// its task list, its string locator with collected finds, its file
// chooser with its own tool bar and "Set your program" opened from there.

#include <QApplication>
#include <QLineEdit>

#include "common/core/launcher.h"
#include "common/testing/screenshot.h"
#include "common/text_windows/locate_window.h"
#include "common/viewer_dialogs/program_path_window.h"
#include "xml_viewer/companion_windows/test_tagscope.h"
#include "xml_viewer/viewer/desktop_windows.h"
#include "xml_viewer/viewer/settings_window.h"
#include "xml_viewer/viewer/task_list_window.h"

namespace vh::xml::test {
namespace {

template <class Window>
void keepWhenShown(const QString &name) {
  Window::setRunner([name](Window &d) {
    d.show();
    QApplication::processEvents();
    vh::test::keepPicture(d, name);
  });
}

TEST_F(TagscopeTest, PicturesOfTheSettingsTaskListLocatorAndChooser) {
  const QString file = writeData(QStringLiteral("birds.xml"),
                                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<birds>\n"
                                 "  <bird name=\"Blackbird\"><song>A mellow fluted song.</song></bird>\n"
                                 "  <bird name=\"Wren\"><song>Loud and long, a song of the wren.</song></bird>\n"
                                 "</birds>\n");
  writeData(QStringLiteral("notes.xml"), "<notes/>");
  writeData(QStringLiteral("letter.docx"), "x");
  w().startUp({file});
  w().resize(1100, 640);
  w().show();
  QApplication::processEvents();
  w().firstActivation();

  keepWhenShown<frmSettings>(QStringLiteral("vh_tagscope-settings.png"));
  w().action(QStringLiteral("mnuSettings"))->trigger();
  frmSettings::setRunner(nullptr);

  setDesktopWindowSource([] {
    QList<DesktopWindow> windows;
    quint64 handle = 1;
    for (const char *title : {"birds.xml - VH_Tagscope", "Corpus notes - VH_Scribe", "VH_Snipwatch", "Terminal"}) {
      DesktopWindow d;
      d.handle = handle++;
      d.title = QString::fromUtf8(title);
      windows << d;
    }
    return std::optional<QList<DesktopWindow>>(windows);
  });
  keepWhenShown<frmAltTab>(QStringLiteral("vh_tagscope-task-list.png"));
  w().action(QStringLiteral("mnuMisc_LoadedFiles"))->trigger();
  frmAltTab::setRunner(nullptr);
  setDesktopWindowSource({});

  w().action(QStringLiteral("mnuEdit_Locate"))->trigger();
  if (LocateWindow *l = w().locateWindow()) {
    w().XML_contents->setSelStart(0);
    l->Check3->setChecked(true);
    l->LocString->setText(QStringLiteral("song"));
    l->runLocate();
    l->resize(760, 720);
    QApplication::processEvents();
    vh::test::keepPicture(*l, QStringLiteral("vh_tagscope-locator.png"));
    l->close();
  }

  chooser = [this](frmMyGetFile &d) {
    d.resize(900, 520);
    d.show();
    d.GoToFolder(path(QStringLiteral("data")));
    d.selectNames({QStringLiteral("birds.xml")});
    QApplication::processEvents();
    vh::test::keepPicture(d, QStringLiteral("vh_tagscope-chooser.png"));
    keepWhenShown<frmProgramPath>(QStringLiteral("vh_tagscope-your-program.png"));
    if (QAction *a = d.findChild<QAction *>(QStringLiteral("MnuFile_YourProg"))) a->trigger();
    frmProgramPath::setRunner(nullptr);
    d.Cancel();
  };
  w().action(QStringLiteral("mnuFile_Open"))->trigger();
  chooser = nullptr;
}

}  // namespace
}  // namespace vh::xml::test
