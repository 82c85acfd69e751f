#include "file_manager/previews/pdf_window_host.h"

#include <QLineEdit>
#include <memory>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/platform/widgets/text_control.h"
#include "common/viewer_dialogs/folio_lens.h"
#include "file_manager/core/file_dispatch.h"
#include "file_manager/core/shelver_settings.h"
#include "file_manager/main_window/shelver_picker.h"
#include "file_manager/main_window/shelver_window.h"

namespace vh::shelver {

namespace {
int lineOf(FolioSetting which) {
  switch (which) {
    case FolioSetting::Top: return 310;
    case FolioSetting::Left: return 311;
    case FolioSetting::Width: return 312;
    case FolioSetting::Height: return 313;
    case FolioSetting::FindText: return 730;
    case FolioSetting::FindMatchCase: return 731;
    case FolioSetting::FindWholeWord: return 732;
    case FolioSetting::FindTop: return 733;
    case FolioSetting::FindLeft: return 734;
    case FolioSetting::FindCollect: return 836;
    case FolioSetting::NoteShown: return 797;
    case FolioSetting::NoteFile: return 798;
    case FolioSetting::NoteZoom: return 799;
    case FolioSetting::NoteAutoSave: return 800;
    case FolioSetting::NoteCustomName: return 801;
    case FolioSetting::NoteSettingsWidth: return 857;
    case FolioSetting::BrowserProgram: return 537;
    case FolioSetting::Zoom: return 588;
    case FolioSetting::PageLayout: return 728;
    case FolioSetting::SidePanel: return 729;
    case FolioSetting::SplitterX: return 796;
    case FolioSetting::F1TopicalNotes: return line::F1TopicalNotes;
  }
  return 0;
}

class ShelverPdfWindowHost : public FolioLensHost {
 public:
  explicit ShelverPdfWindowHost(frmFileManager &main) : main_(main) {}
  QString setting(FolioSetting which) const override { return main_.settings.text(lineOf(which)); }
  void setSetting(FolioSetting which, const QString &value) override { main_.settings.set(lineOf(which), value); }
  QString pickFile(QWidget *, const QString &title, const QString &pattern, const QString &proposed, bool save) override {
    return pickShelverFile(main_, title, pattern, proposed, save);
  }
  QString folderOfText() const override { return main_.txtFullPath->text(); }
  void runSmallExplorer(const QString &folder) override { RunSmallExplorerOnFolder(folder); }
  // The file manager's plain note text: no emphasis, black on white.
  void applyDefaultNoteFont(TextControl &t) override {
    t.setForeColor(0);
    t.setTextBkColor(0xFFFFFF);
    t.setFontBold(0);
    t.setFontItalic(0);
    t.setFontStrikethru(0);
    t.setFontUnderline(0);
    t.setBaseLine(0);
  }
  void optionNotAvailable() override { TellOptionNotAvailable(); }
  void editNewText() override { OpenNewInInternalEditor(); }
  bool noteInfoAfterSave() const override { return true; }
  QString copyToNoteCaption() const override { return QStringLiteral("Cop&y to note"); }
  void recordShownFile(const QString &path) override { main_.recentFiles.add(path); }
  bool fileManagerForm() const override { return true; }
  // The help text's part on PDF files.
  QString helpSearchText() const override { return QStringLiteral("3.1"); }

 private:
  frmFileManager &main_;
};
}  // namespace

void InstallShelverPdfWindowHost(frmFileManager &main) {
  static std::unique_ptr<ShelverPdfWindowHost> host;
  host = std::make_unique<ShelverPdfWindowHost>(main);
  setFolioLensHost(host.get());
}

void ShowInternalPdfViewer(frmFileManager &main, const QString &path, QWidget *parent) {
  InstallShelverPdfWindowHost(main);
  frm_Folio_Lens window(path, 1, parent ? parent : &main);
  frm_Folio_Lens::showModal(window);
}

}  // namespace vh::shelver
