#include "common/core/host.h"

#include <QFileInfo>
#include <QWidget>

#include "common/core/control_helpers.h"
#include "common/core/date_stamp_window.h"
#include "common/core/launcher.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"

namespace vh {
namespace {

Host *g_installed = nullptr;

Host &defaultHost() {
  static Host host;
  return host;
}

}  // namespace

Host::Host() = default;
Host::~Host() {
  if (g_installed == this) g_installed = nullptr;
}

Host &Host::current() { return g_installed ? *g_installed : defaultHost(); }
void Host::install(Host *host) { g_installed = host; }

QVariant Host::value(const QString &name, const QVariant &fallback) const {
  return values_.value(name, fallback);
}

void Host::setValue(const QString &name, const QVariant &value) { values_.insert(name, value); }

void Host::bindSetting(const QString &role, int line) { roles_.insert(role, line); }

bool Host::hasSetting(const QString &role) const { return settings_ && roles_.contains(role); }

QVariant Host::setting(const QString &role, const QVariant &fallback) const {
  if (!hasSetting(role)) return fallback;
  return settings_->value(roles_.value(role));
}

void Host::setSetting(const QString &role, const QVariant &value) {
  if (hasSetting(role)) settings_->setValue(roles_.value(role), value);
}

bool Host::openFile(const QString &path) {
  if (openFile_) return openFile_(path);
  return false;
}

void Host::bringToFront() {
  QWidget *w = mainWindow();
  if (!w) return;
  // Clearing only the minimised state keeps a maximised window maximised.
  if (w->isMinimized()) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
  w->show();
  w->raise();
  w->activateWindow();
}

void Host::showNotEnoughSpace() {
  msgBox(joinLines({QStringLiteral("Not enough space to move window as requested."), QString(),
                    QStringLiteral("Minimum required: 5,000 pixels.")}),
         mb::OkOnly | mb::Exclamation);
}

void Host::showOptionUnavailable() {
  msgBox(QStringLiteral("This minor option in not available in the Varnholt suite."),
         mb::OkOnly | mb::Information);
}

void Host::showProgramUnavailable() { ShowOptionNotAvailable(); }

void Host::setSharedWindow(const QString &name, std::function<void()> show) { sharedWindows_.insert(name, std::move(show)); }

bool Host::showSharedWindow(const QString &name) {
  const auto show = sharedWindows_.value(name);
  if (!show) return false;
  show();
  return true;
}

void Host::showSharedOrUnavailable(const QString &name) {
  if (!showSharedWindow(name)) showOptionUnavailable();
}

void Host::showFileInformation() { showSharedOrUnavailable(QStringLiteral("FileInformation")); }
void Host::showDraftsWindow() { showSharedOrUnavailable(QStringLiteral("Drafts")); }
void Host::showClipboardViewer() { showSharedOrUnavailable(QStringLiteral("ClipboardViewer")); }
void Host::runSmallExplorer(const QString &) { showOptionUnavailable(); }
void Host::showDirectoryLister(const QString &) {
  // A program without a lister of its own may install its chooser by name.
  if (!showSharedWindow(QStringLiteral("DirectoryLister"))) showOptionUnavailable();
}
void Host::showTextWindow() { showOptionUnavailable(); }
void Host::showTextReport(const QString &, const QString &) { showOptionUnavailable(); }
void Host::showOpenWithDialog() { showOptionUnavailable(); }
void Host::showFindString() { showOptionUnavailable(); }
void Host::showStorageArea() { showSharedOrUnavailable(QStringLiteral("StorageArea")); }
void Host::showWordList() { showOptionUnavailable(); }
void Host::showStructureWindow() { showOptionUnavailable(); }
void Host::showAlignIndentDialog() { showSharedOrUnavailable(QStringLiteral("AlignIndent")); }
void Host::showSymbolsWindow() { showSharedOrUnavailable(QStringLiteral("SymbolsWindow")); }
void Host::showQuickFontDialog() { showSharedOrUnavailable(QStringLiteral("QuickFont")); }
void Host::showCharacterTable() { showSharedOrUnavailable(QStringLiteral("CharacterTable")); }
void Host::showUnicodeTable() { showOptionUnavailable(); }
void Host::showSmallStrings() { showOptionUnavailable(); }
void Host::showTextColoursDialog() { showOptionUnavailable(); }
void Host::showWallpaper() { showOptionUnavailable(); }
void Host::showDateFormatChooser() {
  frmDateType::showModal(ActiveModalOr(mainWindow()));
  if (DialogResult == 1) setValue(QStringLiteral("DateText"), value(QStringLiteral("DateStampText")));
}
void Host::showClock() { showOptionUnavailable(); }
void Host::showTopicalNotes() { showOptionUnavailable(); }
void Host::showTopicalNotesModally() {
  setValue(QStringLiteral("TopicalNotesModal"), 1);
  showTopicalNotes();
  setValue(QStringLiteral("TopicalNotesModal"), 0);
}
void Host::showWebsiteList() { showOptionUnavailable(); }
void Host::showCustomPrograms() { showOptionUnavailable(); }
void Host::followLinkInText(TextControl &, int) { showOptionUnavailable(); }
void Host::showUnicodeNameCheck() { showOptionUnavailable(); }
void Host::showFilePreview() { showOptionUnavailable(); }
void Host::showTilePreview() { showOptionUnavailable(); }
void Host::showWindowSizeChooser() { showOptionUnavailable(); }
void Host::showCustomViewerSetting() { showOptionUnavailable(); }
void Host::showCustomLoad() { showOptionUnavailable(); }
void Host::showYourProgram() { showOptionUnavailable(); }
void Host::showUserSettings() { showOptionUnavailable(); }
void Host::showRecycleBinWindow(QWidget *parent) { ShowRecycleBin(parent); }
void Host::showRecentFilesList() { showOptionUnavailable(); }
void Host::showTopicalList() { showOptionUnavailable(); }
void Host::showFieldContents() { showSharedOrUnavailable(QStringLiteral("FieldContents")); }
void Host::openGraphicsFileAtLine() { showOptionUnavailable(); }

QVariant Host::keptValue(const QString &name, const QVariant &fallback) const {
  const QVariant v = value(name);
  return v.isValid() ? v : setting(name, fallback);
}

void Host::keepValue(const QString &name, const QVariant &v) {
  setValue(name, v);
  setSetting(name, v);
}

}  // namespace vh
