#include "corpus/frame/storage_area.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLabel>
#include <QStyle>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include "common/core/host.h"
#include "common/platform/documents/rtf_codec.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"
#include "common/core/control_helpers.h"
#include "common/core/window_placement.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/exit_confirmation.h"
#include "corpus/frame/calculation_options.h"
#include "corpus/frame/corpus_file_dialog.h"
#include "corpus/frame/corpus_main_window.h"
#include "corpus/frame/corpus_messages.h"
#include "corpus/frame/corpus_settings.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/node_viewer.h"
#include "corpus/frame/secondary_window_place.h"
#include "corpus/frame/window_keys.h"

namespace vh::corpus {

namespace {
const QString kStoreCrLf = QStringLiteral("\r\n");
constexpr int kStorageFileLine = 266;
constexpr PlaceLines kStoragePlace{306, 307, 308, 309};
// The program's exit window: its caption with the version, the program's
// picture beside the question, and the keys every window of the program
// answers (Esc leaves like "&No").
// The exit window on show: the storage area opened over it by its
// Ctrl+G changes what it tells, as its own button does.
QPointer<frmDoExit> &exitWindowOnShow() {
  static QPointer<frmDoExit> box;
  return box;
}

void dressExitWindow(frmDoExit &box) {
  exitWindowOnShow() = &box;
  box.setWindowTitle(QStringLiteral("Varnholt 2025; Build: 2.0"));
  auto *column = qobject_cast<QVBoxLayout *>(box.layout());
  if (column) {
    auto *Image1 = new QLabel(&box);
    Image1->setObjectName(QStringLiteral("Image1"));
    QIcon icon = QApplication::windowIcon();
    if (icon.isNull()) icon = box.style()->standardIcon(QStyle::SP_MessageBoxQuestion);
    Image1->setPixmap(icon.pixmap(48, 48));
    const int at = column->indexOf(box.lblQuestion);
    column->removeWidget(box.lblQuestion);
    auto *row = new QHBoxLayout;
    row->addWidget(Image1);
    row->addWidget(box.lblQuestion, 1);
    column->insertLayout(std::max(at, 0), row);
  }
  SharedWindowKeys::install(&box);
}
}  // namespace

StorageState &storageState() {
  static StorageState state;
  return state;
}

QString storageSeparator() { return kStoreCrLf + QStringLiteral("+-").repeated(40) + QLatin1Char('+') + kStoreCrLf; }

QString storageFilePath(const CorpusSettings &settings) {
  QString f = settings.text(kStorageFileLine);
  if (f.isEmpty()) f = QStringLiteral("@Cumulative_Clipboard.rtf");
  if (f.startsWith(QLatin1Char('@'))) return QDir(programFolder()).filePath(f.mid(1));
  return f;
}

StorageAreaForm corpusStorageForm(CorpusSettings &settings, FileDialogState &fileDialog) {
  StorageAreaForm form;
  form.caption = QStringLiteral("Storage area (cumulative clipboard)");
  form.separator = storageSeparator();
  form.helpText = QStringLiteral("The storage area can be used to copy text to repeatedly.") + kStoreCrLf +
                  QStringLiteral("This text is retained as long as Varnholt is loaded.") + kStoreCrLf + kStoreCrLf +
                  QStringLiteral("Remember to save this text to disk if it is important.") + kStoreCrLf + kStoreCrLf +
                  QStringLiteral("Shortcuts: Shift-Ctrl+I, B, U, X = Italics, Bold, Underline + Strikethru");
  form.chooseLoadFile = [](QWidget *) {
    FileDialogAsk ask;
    ask.title = QStringLiteral("Load text file");
    ask.filter = textFileFilter();
    return askStandardFileDialog(ask).value(0);
  };
  form.chooseSaveFile = [&settings, &fileDialog](QWidget *window, const QString &proposed) {
    fileDialog.FileDialogSaving = 1;
    fileDialog.FileDialogMode = 0;
    fileDialog.FileDialogFileName = proposed;
    runFileDialogRequest(fileDialog, settings, window);
    return fileDialog.DialogResult == 1 ? fileDialog.FileDialogFileName : QString();
  };
  form.storageFile = [&settings] { return storageFilePath(settings); };
  form.keepStorageFile = [&settings](const QString &path) { settings.set(kStorageFileLine, path); };
  form.formatOf = [](const QString &path) { return textControlFormatOfFile(path); };
  form.cannotLoad = [](const QString &path, const QString &reason) { showCannotLoadFile(path, reason); };
  form.cannotSave = [](const QString &path, const QString &reason) { reportSaveDeleteFailure(path, false, reason); };
  form.calculate = [](TextControl &text, QWidget *window) { calculateInText(text, window); };
  struct MiscItem {
    const char *caption, *key, *command;
  };
  static const MiscItem kMisc[] = {{"&Help", "F1", "ContextHelp"},
                                   {"Open internal text &editor", "Ctrl+E", "InternalEditor"},
                                   {"Load external &text tool", "Ctrl+J", "RunTextEditor"},
                                   {"Load &word processor", "Ctrl+K", "RunWordProcessor"},
                                   {"Clipboard &viewer", "Ctrl+F2", "RunClipboardViewer"},
                                   {"Start &file manager", "Ctrl+M", "RunFileManager"},
                                   {"Windows E&xplorer", "Ctrl+Shift+F9", "ExploreCorpusFolder"},
                                   {"&Your program", "F9", "SetMyProgram"},
                                   {"&Calculation options", "", "CalculationOptions"},
                                   {"R&un calculator", "Ctrl+F8", "RunCalculator"},
                                   {"Show wallpaper", "F7", "ShowWallpaper"}};
  for (const MiscItem &m : kMisc) {
    const QString command = QString::fromLatin1(m.command);
    std::function<void(frmClipTmp &)> run = [command](frmClipTmp &) { CorpusCommands::shared().run(command); };
    // "&Calculation options" is the window's own calculation.
    if (command == QStringLiteral("CalculationOptions")) run = [](frmClipTmp &window) { window.Calculation(); };
    form.miscellaneous.append({QString::fromLatin1(m.caption), QString::fromLatin1(m.key), std::move(run)});
  }
  form.directoryLister = [](frmClipTmp &) { CorpusCommands::shared().run(QStringLiteral("DirectoryLister")); };
  form.restorePlace = [&settings](QWidget *window) { placeFromSettings(window, settings, kStoragePlace); };
  form.keepPlace = [&settings](QWidget *window) { keepPlaceInSettings(window, settings, kStoragePlace); };
  form.decorate = [](QWidget *window) { SharedWindowKeys::install(window); };
  form.formattingKey = [](TextControl &text, int key, int shift) { return toggleFormattingByKey(text, key, shift); };
  return form;
}

void showStorageArea(StorageState &state, CorpusSettings &settings, FileDialogState &fileDialog, QWidget *parent,
                     TextControl *editor) {
  frmClipTmp::showModal(state, corpusStorageForm(settings, fileDialog), parent, editor);
}

namespace {

// Opens the one storage area in a mode, with what an opener hands in.
void showStorage(CorpusMainWindow &window, int mode, const QString &text = QString()) {
  if (frmClipTmp::saidOpenAlready(ActiveModalOr(&window))) return;
  StorageState &s = storageState();
  s.mode = mode;
  s.addText = text;
  showStorageArea(s, window.settings, window.fileDialog, &window);
  if (frmDoExit *box = exitWindowOnShow()) box->ShowStorageState();
}

}  // namespace

void installStorageArea(CorpusMainWindow &window) {
  QPointer<CorpusMainWindow> w(&window);
  const auto view = [w] {
    if (w) showStorage(*w, storagemode::OpenOnly);
  };
  // The exit asks about the storage area's contents and keeps the settings.
  window.confirmExit = [w, view] {
    const ExitStorage storage{[] { return !storageState().contents.isEmpty(); },
                              [] { return storageState().altered == 1; }, view};
    Host::current().DialogResult = 0;
    frmDoExit::showModal(QStringLiteral("Varnholt"), w, &storage, dressExitWindow);
    if (Host::current().DialogResult != 1) return false;
    if (w) w->settings.write(CorpusSettings::defaultPath());
    return true;
  };
  CorpusCommands::shared().provide(QStringLiteral("StorageArea"), [w] {
    if (!w) return;
    // Windows without the main window at hand (the searches, the text
    // viewer) hand their text over as the values StorageAreaMode and
    // StorageAreaText; each hand-over is taken once.
    Host &host = Host::current();
    const QVariant mode = host.value(QStringLiteral("StorageAreaMode"));
    const QString text = host.value(QStringLiteral("StorageAreaText")).toString();
    host.setValue(QStringLiteral("StorageAreaMode"), QVariant());
    host.setValue(QStringLiteral("StorageAreaText"), QVariant());
    showStorage(*w, mode.isValid() ? mode.toInt() : storagemode::OpenOnly, mode.isValid() ? text : QString());
  });
}

void depositInStorage(const QString &text, bool rtf, CorpusMainWindow &window) {
  showStorage(window, rtf ? storagemode::AddRtf : storagemode::AddPlain, text);
}

}  // namespace vh::corpus
