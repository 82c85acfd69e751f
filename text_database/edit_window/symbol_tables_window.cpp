#include "text_database/edit_window/symbol_tables_window.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLocale>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextTable>
#include <QVBoxLayout>

#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/file_dialogs/file_pick.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "text_database/lister/cabinet_lister.h"

namespace vh::cabinet {

namespace {
constexpr int kZoomStep = 25;
Host &symbolsHost() { return Host::current(); }
}  // namespace

frmSymbolTables::frmSymbolTables(TextControl *target, QWidget *parent) : SymbolTablesWindow(parent), target_(target) {
  layout()->addWidget(ThisTextCtrl);
  // The program's menu is one row of commands.
  mnuFile->menuAction()->setVisible(false);
  mnuEdit->menuAction()->setVisible(false);
  auto item = [this](const char *name, const char *caption, auto &&run) {
    QAction *a = menuBar->addAction(QLatin1String(caption));
    a->setObjectName(QLatin1String(name));
    connect(a, &QAction::triggered, this, run);
  };
  item("mnuExit", "E&xit", [this] { reject(); });
  item("mnuCentreScreen", "Centre scree&n", [this] {
    showNormal();
    CentreFormOnMain(this, 0);
  });
  item("mnuInfo", "In&fo", [this] { Info(); });
  item("mnuFile_Get", "&Get file", [this] { GetFile(); });
  item("mnuZoomIn", "Zoom &in", [this] { ZoomBy(kZoomStep); });
  item("mnuZoomOut", "Zoom &out", [this] { ZoomBy(-kZoomStep); });
  item("mnuInsert", "Insert &symbol", [this] { InsertChosenSymbol(); });
  // Too small a kept size: the design size.
  TwipsRect kept = keptWindowPlacement(QStringLiteral("SymbolTables"));
  if (kept.width < 1200) kept.width = 9588;
  if (kept.height < 1200) kept.height = 7548;
  restoreWindowPlacement(this, kept, symbolsHost().mainWindow());
  // A settings file from Windows names the table in its own form.
  const QString path = nativeFormPath(symbolsHost().setting(QStringLiteral("SymbolTableFile")).toString());
  setWindowTitle(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1));
  LoadTable(path);
  SelectFirstCell();
  const int zoom = symbolsHost().setting(QStringLiteral("SymbolTableZoom"), 100).toInt();
  ThisTextCtrl->setZoomFactor(zoom > 0 ? zoom : 100);
}

void frmSymbolTables::showFor(TextControl *target, QWidget *parent) {
  frmSymbolTables w(target, parent);
  runModal(w);
  if (target) target->editor()->setFocus();
}

bool frmSymbolTables::LoadTable(const QString &path) {
  if (path.isEmpty()) return false;
  const QString ext = QFileInfo(path).suffix().toUpper();
  const int format = ext == QLatin1String("RTF")    ? textformat::Rtf
                     : ext == QLatin1String("DOC")  ? textformat::Doc
                     : ext == QLatin1String("DOCX") ? textformat::Docx
                                                    : 0;
  if (format == 0 || !QFileInfo(path).isFile()) return false;
  // The file is read aside first, so that one that cannot be read leaves
  // the table shown as it was; what the reader found wrong is said once,
  // not again by the second reading.
  TextControl probe;
  QString problem;
  connect(&probe, &TextControl::Error, this, [&problem](int, const QString &description) { problem = description; });
  if (!probe.load(path, format) || probe.text().isEmpty()) {
    QString message = QStringLiteral("Cannot read this file of symbols:\r\n\r\n") + path;
    if (!problem.isEmpty()) message += QStringLiteral("\r\n\r\n") + problem;
    msgBox(message, mb::Information, QString(), this);
    return false;
  }
  // Cut short: shown as far as it could be read, and told so.
  if (!problem.isEmpty()) msgBox(problem, mb::Exclamation, QString(), this);
  const QMetaObject::Connection quiet = connect(ThisTextCtrl, &TextControl::Error, this, [] {});
  ThisTextCtrl->load(path, format);
  disconnect(quiet);
  ThisTextCtrl->setDataChanged(false);
  return true;
}

void frmSymbolTables::SelectFirstCell() {
  // The document's first table, wherever it begins.
  QTextDocument *doc = ThisTextCtrl->document();
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
    QTextCursor c(b);
    if (QTextTable *table = c.currentTable()) {
      const QTextTableCell cell = table->cellAt(0, 0);
      QTextCursor sel(doc);
      sel.setPosition(cell.firstPosition());
      sel.setPosition(cell.lastPosition(), QTextCursor::KeepAnchor);
      ThisTextCtrl->editor()->setTextCursor(sel);
      return;
    }
  }
  ThisTextCtrl->setSelStart(0);
  ThisTextCtrl->setSelLength(0);
}

void frmSymbolTables::InsertChosenSymbol() {
  if (!target_ || ThisTextCtrl->selLength() == 0) return;
  target_->setRtfSelText(ThisTextCtrl->rtfSelText());
  const int at = target_->selStart();
  target_->setSelStart(at);
  target_->setSelLength(0);
  symbolsHost().setValue(QStringLiteral("SymbolTableInserted"), 1);
}

void frmSymbolTables::GetFile() {
  const std::optional<QString> chosen =
      AskListerForFile(this, QStringLiteral("*.*"), QStringLiteral("File with symbols in a table"), false, QString());
  if (!chosen || chosen->isEmpty()) return;
  symbolsHost().setSetting(QStringLiteral("SymbolTableFile"), *chosen);
  setWindowTitle(QFileInfo(*chosen).fileName());
  // The new document's own table, its first cell chosen.
  if (LoadTable(*chosen)) SelectFirstCell();
}

void frmSymbolTables::Info() {
  const QString path = symbolsHost().setting(QStringLiteral("SymbolTableFile")).toString();
  const QFileInfo file(path);
  if (path.isEmpty() || !file.isFile()) {
    msgBox(QStringLiteral("No file of symbols is loaded."), mb::Information, QString(), this);
    return;
  }
  // The file's own folder, where the original gave the current one.
  const QDateTime changed = file.lastModified();
  ShowFileInformationTexts({file.absoluteFilePath(), QLocale().toString(changed, QLocale::ShortFormat),
                            QLocale(QLocale::English).toString(file.size()), file.absolutePath(),
                            QLocale().toString(changed.time(), QLocale::ShortFormat),
                            QLocale().toString(changed.date(), QLocale::ShortFormat)},
                           this);
}

void frmSymbolTables::ZoomBy(int step) {
  // Steps of 25 from the kept zoom, in from below 375 and out from above
  // 35 only, so that neither end runs past what the table can be read at.
  int zoom = symbolsHost().setting(QStringLiteral("SymbolTableZoom"), 100).toInt();
  // A kept zoom the table cannot be shown at steps from the one it is
  // shown at.
  if (zoom <= 0) zoom = 100;
  zoom = std::min(zoom, 500);
  if ((step > 0 && zoom < 375) || (step < 0 && zoom > 35)) zoom += step;
  ThisTextCtrl->setZoomFactor(zoom);
  symbolsHost().setSetting(QStringLiteral("SymbolTableZoom"), zoom);
}

bool frmSymbolTables::TableKeyDown(QKeyEvent *event) {
  // What is selected goes in: a whole cell in a table (each key and click
  // there selects one), what the user marked by hand elsewhere.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    InsertChosenSymbol();
    return true;
  }
  // The cell keys, whatever the shift state.
  switch (event->key()) {
    case Qt::Key_Home: GoToRowStart(); return true;
    case Qt::Key_End: GoToRowEnd(); return true;
    case Qt::Key_PageUp: GoToColumnTop(); return true;
    case Qt::Key_PageDown: GoToColumnBottom(); return true;
    default: return false;
  }
}

bool frmSymbolTables::eventFilter(QObject *watched, QEvent *event) {
  if (watched == ThisTextCtrl->editor()->viewport() && event->type() == QEvent::MouseButtonRelease &&
      ThisTextCtrl->editor()->textCursor().currentTable()) {
    if (static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) InsertChosenSymbol();
    else SelectCurrentCell();
    return true;
  }
  // A key let go in a table leaves a whole cell selected: the one the
  // caret went to, or beside it for the arrows across a row, which would
  // otherwise only fold the selected cell to one of its ends.
  if (watched == ThisTextCtrl->editor() && event->type() == QEvent::KeyRelease &&
      ThisTextCtrl->editor()->textCursor().currentTable()) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (!(key == Qt::Key_Right && SelectTableCell(1)) && !(key == Qt::Key_Left && SelectTableCell(-1)))
      SelectCurrentCell();
    return true;
  }
  return SymbolTablesWindow::eventFilter(watched, event);
}

void frmSymbolTables::done(int result) {
  keepWindowPlacement(this, QStringLiteral("SymbolTables"));
  SymbolTablesWindow::done(result);
}

}  // namespace vh::cabinet
