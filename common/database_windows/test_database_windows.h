#pragma once
// Tests only: a program folder with the sample table, a host whose
// settings carry the viewer's roles, the file and font dialogs answered.

#include <QFile>
#include <QFont>
#include <deque>
#include <memory>
#include <optional>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/platform/system/positional_settings.h"
#include "common/testing/program_folder_fixture.h"

namespace vh::test {

// The settings lines the test host binds the viewer's roles to.
namespace viewerline {
inline constexpr int FontName = 1, FontSize = 2, FontStyle = 3, WidthsPath = 4, UseWidths = 5, HeightStep = 6,
                     WidthStep = 7, MenuFontName = 8, MenuFontSize = 9, MenuFontBold = 10;
}

class DatabaseWindowsTest : public ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    copyFolder(QStringLiteral(VH_PROJECT_DIR "/database_editor/sample"), QStringLiteral("Sample"));
    using namespace viewerline;
    settings.declare(FontName, SettingType::Text, QString());
    settings.declare(WidthsPath, SettingType::Text, path("widths.clw"));
    settings.declare(MenuFontName, SettingType::Text, QString());
    for (int n : {FontSize, FontStyle, UseWidths, HeightStep, WidthStep, MenuFontSize, MenuFontBold})
      settings.declare(n, SettingType::Int16, 0);
    host = std::make_unique<Host>();
    host->setSettingsStore(&settings);
    host->bindSetting("Viewer.GridFontName", FontName);
    host->bindSetting("Viewer.GridFontSize", FontSize);
    host->bindSetting("Viewer.GridFontStyle", FontStyle);
    host->bindSetting("Viewer.ColumnWidthsPath", WidthsPath);
    host->bindSetting("Viewer.UseStoredWidths", UseWidths);
    host->bindSetting("Viewer.CellHeightStep", HeightStep);
    host->bindSetting("Viewer.CellWidthStep", WidthStep);
    host->bindSetting("MenuFont.Name", MenuFontName);
    host->bindSetting("MenuFont.Size", MenuFontSize);
    host->bindSetting("MenuFont.Bold", MenuFontBold);
    Host::install(host.get());
    setFileDialogHook([this](const FileDialogRequest &r) -> std::optional<QString> {
      dialogs.push_back(r);
      if (answers.empty()) return std::nullopt;
      auto a = answers.front();
      answers.pop_front();
      return a;
    });
    setProgramStarter([this](const ProgramStart &s) {
      started.push_back(s);
      return true;
    });
  }
  void TearDown() override {
    setFontDialog(nullptr);
    setProgramStarter(nullptr);
    setFileDialogHook(nullptr);
    Host::install(nullptr);
    host.reset();
    ProgramFolderTest::TearDown();
  }
  QString sample(const QString &name = QStringLiteral("Birds.dbf")) const { return path("Sample/" + name); }
  QStringList messageTexts() const {
    QStringList l;
    for (const MessageRequest &m : prompts().messages) l << m.text;
    return l;
  }

  PositionalSettings settings{10};
  std::unique_ptr<Host> host;
  std::deque<std::optional<QString>> answers;
  QList<FileDialogRequest> dialogs;
  QList<ProgramStart> started;
};

}  // namespace vh::test
