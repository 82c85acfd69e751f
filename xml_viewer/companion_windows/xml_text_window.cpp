#include "xml_viewer/companion_windows/xml_text_window.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/widgets/text_control.h"
#include "xml_viewer/viewer/tagscope_settings.h"
#include "xml_viewer/viewer/xml_file.h"

namespace vh::xml {

frmShowText::frmShowText(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmShowText"));
  setSizeGripEnabled(true);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  menuBar = new QMenuBar(this);
  layout->setMenuBar(menuBar);
  QMenu *misc = menuBar->addMenu(QStringLiteral("&Misc"));
  QAction *browser = misc->addAction(QStringLiteral("Your &browser"));
  browser->setObjectName(QStringLiteral("mnuYourBrowser"));
  connect(browser, &QAction::triggered, this, [] { Host::current().showOptionUnavailable(); });
  QAction *exit = misc->addAction(QStringLiteral("E&xit"));
  exit->setObjectName(QStringLiteral("mnuExit"));
  connect(exit, &QAction::triggered, this, &QDialog::close);
  TextControl1 = new TextControl(this);
  TextControl1->setObjectName(QStringLiteral("TextControl1"));
  layout->addWidget(TextControl1);
  // Fourteen tab stops a tab step apart.
  const int step = Host::current().setting(QStringLiteral("TabStep"), 567).toInt();
  QList<int> tabs;
  for (int i = 1; i <= 14; ++i) tabs.append(i * (step > 0 ? step : 567));
  TextControl1->setTabPos(tabs);
  setWindowTitle(QStringLiteral("Text"));
  resize(900, 600);
  const Host &h = Host::current();
  restoreWindowPlacement(this,
                         TwipsRect{h.setting(QStringLiteral("TextWindow.Left"), 0).toInt(), h.setting(QStringLiteral("TextWindow.Top"), 0).toInt(),
                                   h.setting(QStringLiteral("TextWindow.Width"), 0).toInt(),
                                   h.setting(QStringLiteral("TextWindow.Height"), 0).toInt()},
                         h.mainWindow());
}

bool frmShowText::loadByMode() {
  loaded_ = true;
  Host &h = Host::current();
  const int mode = h.value(QStringLiteral("TextWindowMode"), 99).toInt();
  if (mode == 0) {
    const QString help = programFolder() + QStringLiteral("/What_is_XML.rtf");
    if (!QFileInfo(help).isFile())
      ShowCannotLocate(help);
    else if (TextControl1->load(help, 5))
      setWindowTitle(help);
  } else if (mode == 1) {
    const QString log = h.value(QStringLiteral("CurrentFolder")).toString() + QLatin1Char('/') + QLatin1String(kParseLogName);
    if (!QFileInfo(log).isFile()) {
      msgBox(QStringLiteral("No log file present (no errors when parsing XML file)."), mb::OkOnly | mb::Information);
      closeUnasked_ = true;
      return false;
    }
    if (TextControl1->load(log, 1)) setWindowTitle(log);
  } else if (mode == 2) {
    const QString text = h.value(QStringLiteral("ExportText")).toString();
    if (!text.isEmpty()) {
      TextControl1->setText(text);
      setWindowTitle(QStringLiteral("Untitled.rtf"));
    }
  }
  TextControl1->setDataChanged(false);
  return true;
}

void frmShowText::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (loaded_) return;
  if (!loadByMode()) QTimer::singleShot(0, this, &QDialog::close);
}

void frmShowText::storePlace() {
  if (placeStored_) return;
  placeStored_ = true;
  const TwipsRect place = placementOf(this);
  Host &h = Host::current();
  h.setSetting(QStringLiteral("TextWindow.Top"), place.top);
  h.setSetting(QStringLiteral("TextWindow.Left"), place.left);
  h.setSetting(QStringLiteral("TextWindow.Height"), place.height);
  h.setSetting(QStringLiteral("TextWindow.Width"), place.width);
}

bool frmShowText::mayClose() {
  // Saving belongs to the window's later commands; until then a changed
  // text is not dropped without a word.
  if (!closeUnasked_ && TextControl1->dataChanged() &&
      msgBox(QStringLiteral("The text in this window has changed and cannot be saved here.\r\n\r\nClose it anyway?"),
             mb::YesNo | mb::Exclamation | mb::DefaultButton2) != mb::Yes)
    return false;
  storePlace();
  return true;
}

void frmShowText::closeEvent(QCloseEvent *event) {
  closing_.closeEvent(event, [&] { QDialog::closeEvent(event); });
}

void frmShowText::done(int result) {
  closing_.done([&] { QDialog::done(result); });
}

}  // namespace vh::xml

#include "moc_xml_text_window.cpp"
