#pragma once
// A VH_Tagscope main window in a temporary program folder, with the
// program's host installed and its chooser and text window driven by the
// test instead of shown.

#include <QDir>
#include <QFile>
#include <functional>
#include <memory>

#include "common/file_dialogs/file_dialog.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/program_folder_fixture.h"
#include "xml_viewer/companion_windows/tagscope_companion_host.h"
#include "xml_viewer/companion_windows/xml_text_window.h"
#include "xml_viewer/viewer/xml_main_window.h"

namespace vh::xml::test {

class TagscopeTest : public vh::test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    QDir().mkpath(path(QStringLiteral("data")));
    Host::install(&host_);
    window_ = std::make_unique<frmXML>();
    frmShowText::setRunner([this](frmShowText &w) {
      w.loadByMode();
      ++textWindows;
      shownText = w.closeUnasked() ? QStringLiteral("<closed>") : w.TextControl1->text();
      shownCaption = w.windowTitle();
    });
    frmMyGetFile::setRunner([this](frmMyGetFile &d) {
      ++choosers;
      if (chooser) chooser(d);
      else d.Cancel();
    });
  }
  void TearDown() override {
    frmMyGetFile::setRunner(nullptr);
    frmShowText::setRunner(nullptr);
    window_.reset();
    Host::install(nullptr);
    ProgramFolderTest::TearDown();
  }
  frmXML &w() { return *window_; }
  QString data(const QString &name) const { return path(QStringLiteral("data/") + name); }
  QString writeData(const QString &name, const QByteArray &bytes) const {
    return writeFile(QStringLiteral("data/") + name, bytes);
  }
  // The chooser lists the data folder and takes this file (open mode) or
  // types this name (save mode).
  void chooseInData(const QString &name) {
    chooser = [this, name](frmMyGetFile &d) {
      d.show();
      d.GoToFolder(path(QStringLiteral("data")));
      if (d.txtFileName->isEnabled() && Host::current().FileDialogSaveMode == 1) {
        d.txtFileName->setText(name);
      } else {
        d.selectNames({name});
      }
      chooserTitle = d.windowTitle();
      d.AcceptChoice();
    };
  }
  void trigger(const char *name) {
    QAction *a = w().action(QString::fromLatin1(name));
    ASSERT_NE(a, nullptr) << name;
    a->trigger();
  }

  TagscopeCompanionHost host_;
  std::unique_ptr<frmXML> window_;
  std::function<void(frmMyGetFile &)> chooser;
  QString chooserTitle;
  int choosers = 0;
  int textWindows = 0;
  QString shownText, shownCaption;
};

}  // namespace vh::xml::test
