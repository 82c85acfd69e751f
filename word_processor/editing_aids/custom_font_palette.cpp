#include "word_processor/editing_aids/custom_font_palette.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QVBoxLayout>
#include <cmath>
#include <functional>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/symbol_palette.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/file_pick.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_dialogs.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/file_choosers/scribe_picker.h"

namespace vh::scribe {

namespace {

constexpr int kTable1Line = 242, kTable2Line = 243, kListSizeLine = 98, kWidthLine = 190, kHeightLine = 191,
              kPaletteTopLine = 192, kPaletteLeftLine = 193, kMenuFontLine = 584, kCustomNameLine = 97,
              kCustomSizeLine = 325;
constexpr int kPaletteZoom[] = {8, 10, 12, 14, 18, 24, 36};
constexpr qint64 kMaxSymbolFile = 1 << 22;
QPointer<frmCustFont> g_palette;

QString customFontName() { return G().settings.text(kCustomNameLine); }
int customFontSize() {
  const qint64 size = G().settings.number(kCustomSizeLine);
  return size > 0 && size <= 400 ? int(size) : 12;
}

}  // namespace

QString importedSymbolTable(const QStringList &symbols) {
  QString out;
  int inRow = 0;
  for (const QString &s : symbols) {
    out += QStringLiteral("[ ") + QString::number(symbolCode(s)) + QStringLiteral(" ] ") + s;
    if (++inRow == 6) {
      out += QStringLiteral("\r\n");
      inRow = 0;
    } else {
      out += QLatin1Char('\t');
    }
  }
  return out;
}

frmCustFont *frmCustFont::current() { return g_palette.data(); }

frmCustFont *frmCustFont::showPalette(QWidget *parent) {
  ScribeSettings &s = G().settings;
  if (customFontName().isEmpty()) {
    const std::optional<QFont> chosen = ChooseFont(parent, QFont());
    if (!chosen || chosen->family().isEmpty()) return nullptr;
    s.set(kCustomNameLine, chosen->family());
    s.set(kCustomSizeLine, chosen->pointSizeF() > 0 ? int(std::lround(chosen->pointSizeF())) : 12);
  }
  if (!g_palette) g_palette = new frmCustFont(parent ? parent : Host::current().mainWindow());
  g_palette->show();
  g_palette->raise();
  g_palette->lstPhon->setFocus();
  return g_palette.data();
}

frmCustFont::frmCustFont(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmCustFont"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  lstPhon = new QListWidget(this);
  lstPhon->setObjectName(QStringLiteral("lstPhon"));
  lstPhon->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lstPhon->installEventFilter(this);
  connect(lstPhon, &QListWidget::itemDoubleClicked, this, [this] { InsertSymbols(); });
  OfficeMenu1 = new QMenuBar(this);
  OfficeMenu1->setObjectName(QStringLiteral("OfficeMenu1"));
  const auto menu = [this](const char *name, const QString &caption, std::function<void()> handler) {
    QAction *a = OfficeMenu1->addAction(caption);
    a->setObjectName(QLatin1String(name));
    connect(a, &QAction::triggered, this, std::move(handler));
    return a;
  };
  menu("mnuChoose1", QStringLiteral("Get table &1"), [this] { ChooseSymbolFile(1); });
  menu("mnuChoose2", QStringLiteral("Get table &2"), [this] { ChooseSymbolFile(2); });
  menu("mnuWhichTable", QStringLiteral("&Second table"), [this] { SwitchTable(); });
  menu("mnuZoomOut", QStringLiteral("Zoom &out"), [this] { Zoom(true); });
  menu("mnuZoomIn", QStringLiteral("Zoom &in"), [this] { Zoom(false); });
  menu("mnuValue", QStringLiteral("&Value"), [this] { ShowValue(); });
  menu("mnuInsert", QStringLiteral("&Insert"), [this] { InsertSymbols(); });
  menu("mnuImport", QStringLiteral("I&mport table"), [this] { ImportTable(); });
  menu("mnuCancel", QStringLiteral("&Close"), [this] { close(); });
  ScribeSettings &s = G().settings;
  // The menu bar in the menu font of the settings.
  if (const QString name = s.text(kMenuFontLine); !name.isEmpty()) {
    QFont f = OfficeMenu1->font();
    f.setFamily(name);
    if (const qint64 size = s.number(kMenuFontLine + 1); size > 0 && size <= 72) f.setPointSize(int(size));
    f.setBold(s.number(kMenuFontLine + 2) != 0);
    OfficeMenu1->setFont(f);
  }
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(OfficeMenu1);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addWidget(lstPhon, 1);
  ApplyWindowStyle(this);
  const qint64 width = s.number(kWidthLine);
  if (width <= 0) {
    resize(twipsToPixels(4200), twipsToPixels(6000));
    if (QWidget *main = Host::current().mainWindow()) CentreFormOnScreen(this, main);
  } else {
    resize(twipsToPixels(int(width)), twipsToPixels(int(s.number(kHeightLine))));
    move(twipsToPixels(int(s.number(kPaletteLeftLine))), twipsToPixels(int(s.number(kPaletteTopLine))));
  }
  if (QWidget *main = Host::current().mainWindow()) FitFormIntoWorkArea(main, this);
  if (s.number(kListSizeLine) < 8) s.set(kListSizeLine, 14);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  ReadSymbolTable(1);
  QApplication::restoreOverrideCursor();
}

void frmCustFont::setListFont() {
  QFont f = lstPhon->font();
  if (!customFontName().isEmpty()) f.setFamily(customFontName());
  const qint64 size = G().settings.number(kListSizeLine);
  f.setPointSize(size >= 8 && size <= 400 ? int(size) : 14);
  lstPhon->setFont(f);
  lstPhon->update();
}

bool frmCustFont::ReadSymbolTable(int which) {
  const QString path = G().settings.text(which == 2 ? kTable2Line : kTable1Line);
  // The kept path may by now name a pipe or a device, which would hold the
  // palette up for ever, or a table saved as UTF-16.
  QByteArray bytes;
  QString error;
  ListReadRules rules{QStringLiteral("It is no list of symbols.")};
  rules.limit = kMaxSymbolFile;
  const ListFileStatus status = path.isEmpty() ? ListFileStatus::Missing : readListBytes(path, &bytes, &error, rules);
  if (status == ListFileStatus::Missing) {
    ReportMissingFile(path, 0);
    return false;
  }
  if (status != ListFileStatus::Ok) {
    ReportFileError(path, false, error, true);
    return false;
  }
  const QStringList symbols = ReadSymbolFile(bytes);
  lstPhon->clear();
  lstPhon->addItems(symbols);
  (which == 2 ? count2_ : count1_) = int(symbols.size());
  table = which;
  setWindowTitle(ShowSymbolFileCaption(customFontName(), path, int(symbols.size())));
  if (lastRow_ >= 0 && lastRow_ < lstPhon->count()) lstPhon->setCurrentRow(lastRow_);
  setListFont();
  return true;
}

void frmCustFont::ChooseSymbolFile(int which) {
  TextWindowPick pick;
  pick.pattern = QStringLiteral("*.lst;*.cfl;*.txt;*.asc");
  pick.title = QStringLiteral("Get list of symbols for table ") + QString::number(which);
  const std::optional<QString> answer = PickToolFile(this, pick);
  // Only an existing file counts; anything else changes nothing.
  if (!answer || answer->isEmpty() || !QFileInfo(*answer).isFile()) return;
  const int line = which == 2 ? kTable2Line : kTable1Line;
  const QString before = G().settings.text(line);
  G().settings.set(line, *answer);
  if (!ReadSymbolTable(which)) G().settings.set(line, before);
}

void frmCustFont::SwitchTable() {
  const int other = table == 1 ? 2 : 1;
  if (!ReadSymbolTable(other)) return;
  if (QAction *a = findChild<QAction *>(QStringLiteral("mnuWhichTable")))
    a->setText(table == 2 ? QStringLiteral("&First table") : QStringLiteral("&Second table"));
}

void frmCustFont::Zoom(bool larger) {
  ScribeSettings &s = G().settings;
  const int size = int(s.number(kListSizeLine));
  const int next = zoomedListSize(size, larger, kPaletteZoom);
  if (next == size) return;
  s.set(kListSizeLine, next);
  setListFont();
  ResetListSize(lstPhon, 3960, 10695);
  // Then fitted to the window again.
  if (layout()) layout()->activate();
}

void frmCustFont::ShowValue() {
  QListWidgetItem *item = lstPhon->currentItem();
  if (!item) return;
  msgBox(QStringLiteral("Number & Symbol :  ") + QString::number(symbolCode(item->text())) + QStringLiteral("  ") +
             item->text(),
         mb::OkOnly);
}

void frmCustFont::InsertSymbols() {
  QString joined;
  for (int i = 0; i < lstPhon->count(); ++i)
    if (lstPhon->item(i)->isSelected()) joined += lstPhon->item(i)->text();
  DocumentWindowBase *w = ActiveDocument();
  if (joined.isEmpty() || !w || !w->TXTextControl1) return;
  lastRow_ = lstPhon->currentRow();
  TextControl &t = *w->TXTextControl1;
  const QString oldName = t.fontName();
  const double oldSize = t.fontSize();
  // The selection goes first, so that the symbols take the custom font at
  // the caret rather than the format of what they replace.
  if (t.selLength() > 0) t.setSelText(QString());
  if (!customFontName().isEmpty()) t.setFontName(customFontName());
  t.setFontSize(customFontSize());
  t.setSelText(joined);
  // What is typed next is in the text's own font and size again.
  if (!oldName.isEmpty()) t.setFontName(oldName);
  if (oldSize > 0) t.setFontSize(oldSize);
  MarkActiveTextAltered();
  t.setFocus();
}

void frmCustFont::ImportTable() {
  DocumentWindowBase *w = ActiveDocument();
  if (!w || !w->TXTextControl1) return;
  QStringList symbols;
  for (int i = 0; i < lstPhon->count(); ++i) symbols << lstPhon->item(i)->text();
  TextControl &t = *w->TXTextControl1;
  t.setSelText(QStringLiteral("\r\n\r\n"));
  t.setSelText(importedSymbolTable(symbols));
  t.setDataChanged(true);
  MarkActiveTextAltered();
  close();
}

bool frmCustFont::eventFilter(QObject *watched, QEvent *event) {
  if (watched == lstPhon && event->type() == QEvent::KeyPress) {
    auto *k = static_cast<QKeyEvent *>(event);
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !(k->modifiers() & Qt::ControlModifier)) {
      InsertSymbols();
      return true;
    }
    if (QWidget *main = Host::current().mainWindow(); main && DockFormByKey(main, this, k->key(), k->modifiers()))
      return true;
  }
  return QDialog::eventFilter(watched, event);
}

void frmCustFont::done(int result) {
  ScribeSettings &s = G().settings;
  s.set(kWidthLine, pixelsToTwips(width()));
  s.set(kHeightLine, pixelsToTwips(height()));
  s.set(kPaletteTopLine, pixelsToTwips(y()));
  s.set(kPaletteLeftLine, pixelsToTwips(x()));
  QDialog::done(result);
  FocusActiveText();
}

}  // namespace vh::scribe
