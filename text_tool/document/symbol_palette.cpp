#include "text_tool/document/symbol_palette.h"
#include "text_tool/document/small_settings_windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/launcher.h"
#include "common/core/symbol_palette.h"
#include "common/core/window_placement.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/auto_correct_list.h"
#include "text_tool/frame/document_window.h"
#include "text_tool/frame/workbench.h"
#include "text_tool/frame/workbench_routines.h"

namespace vh::workbench {

namespace {
constexpr int kZoomSizes[] = {8, 10, 12, 14, 18, 24, 32, 40};
QPointer<frmCustFont> g_palette;

QString listPath(int which) {
  return QDir(programFolder()).filePath(which == 2 ? QStringLiteral("SYMB_2.LST") : QStringLiteral("SYMB_1.LST"));
}
}  // namespace

QStringList readSymbolList(const QByteArray &bytes) { return ReadSymbolFile(bytes); }

QString symbolTableText(const QStringList &entries) {
  QString out;
  for (qsizetype i = 0; i < entries.size(); ++i) out += entries[i] + ((i + 1) % 6 == 0 ? QStringLiteral("\r\n") : QStringLiteral("\t"));
  return out;
}

int zoomedPaletteSize(int size, bool in) { return zoomedListSize(size, in, kZoomSizes); }

frmCustFont::frmCustFont(Workbench &wb, QWidget *parent) : QDialog(parent), wb_(wb) {
  setObjectName(QStringLiteral("frmCustFont"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto *layout = new QVBoxLayout(this);
  lstPhon = objectNamed(new QListWidget(this), "lstPhon");
  lstPhon->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lstPhon->installEventFilter(this);
  layout->addWidget(lstPhon, 1);
  auto button = [this](const char *name, const char *caption) {
    return objectNamed(new QPushButton(QLatin1String(caption), this), name);
  };
  cmdCopy = button("cmdCopy", "Insert into &text");
  cmdImportTable = button("cmdImportTable", "Import ta&ble");
  cmdSecondTable = button("cmdSecondTable", "&Second table (F12)");
  cmdOutZoom = button("cmdOutZoom", "Zoom &in");
  cmdInZoom = button("cmdInZoom", "Zoom &out");
  cmdNumValue = button("cmdNumValue", "Char. &value");
  cmdAbandon = button("cmdAbandon", "&Cancel");
  auto *buttons = new QHBoxLayout;
  for (QPushButton *b : {cmdCopy, cmdImportTable, cmdSecondTable, cmdOutZoom, cmdInZoom, cmdNumValue, cmdAbandon})
    buttons->addWidget(b);
  layout->addLayout(buttons);
  connect(cmdCopy, &QPushButton::clicked, this, [this] { InsertSelectedSymbols(); });
  connect(lstPhon, &QListWidget::itemDoubleClicked, this, [this] { InsertSelectedSymbols(); });
  connect(cmdImportTable, &QPushButton::clicked, this, [this] { ImportTable(); });
  connect(cmdSecondTable, &QPushButton::clicked, this, [this] { SwitchTable(); });
  connect(cmdOutZoom, &QPushButton::clicked, this, [this] { Zoom(true); });
  connect(cmdInZoom, &QPushButton::clicked, this, [this] { Zoom(false); });
  connect(cmdNumValue, &QPushButton::clicked, this, [this] { ShowCharacterValue(); });
  connect(cmdAbandon, &QPushButton::clicked, this, &QDialog::close);
  SetWindowsColours(wb_, this);
  ApplyUserFontToControls(this, 0);
  setMinimumSize(twipsToPixels(9624), twipsToPixels(3600));
  fontName_ = wb_.settings.text(line::PaletteFontName);
  if (fontName_.isEmpty()) fontName_ = wb_.settings.text(line::CustomFontName);
  fontSize_ = 12;
  wb_.settings.set(line::PaletteFontSize, fontSize_);
  setListFont();
  LoadSymbolList(1);
}

frmCustFont *frmCustFont::current() { return g_palette.data(); }

frmCustFont *frmCustFont::showBeside(Workbench &wb, QWidget *parent) {
  if (!g_palette) g_palette = new frmCustFont(wb, parent);
  g_palette->show();
  g_palette->raise();
  g_palette->activateWindow();
  g_palette->lstPhon->setFocus();
  return g_palette.data();
}

void frmCustFont::setListFont() {
  QFont f = lstPhon->font();
  if (!fontName_.isEmpty()) f.setFamily(fontName_);
  f.setPointSize(fontSize_);
  lstPhon->setFont(f);
}

void frmCustFont::LoadSymbolList(int which) {
  const QString path = listPath(which);
  QFile file(path);
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
    ShowCannotLocate(path);
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QStringList entries = readSymbolList(file.readAll());
  lstPhon->clear();
  lstPhon->addItems(entries);
  QApplication::restoreOverrideCursor();
  setWindowTitle(fontName_ + QStringLiteral("  ( ") + QFileInfo(path).fileName() + QStringLiteral("; ") +
                 QString::number(entries.size()) + QStringLiteral(" symbols )"));
  if (lastRow_ >= 0 && lastRow_ < lstPhon->count()) lstPhon->setCurrentRow(lastRow_);
}

void frmCustFont::SwitchTable() {
  table = table == 1 ? 2 : 1;
  cmdSecondTable->setText(table == 1 ? QStringLiteral("&Second table (F12)") : QStringLiteral("&First table (F12)"));
  LoadSymbolList(table);
}

void frmCustFont::InsertSelectedSymbols() {
  QString joined;
  for (int i = 0; i < lstPhon->count(); ++i)
    if (lstPhon->item(i)->isSelected()) joined += lstPhon->item(i)->text();
  lastRow_ = lstPhon->currentRow();
  DocumentWindow *w = wb_.activeDocument();
  if (joined.isEmpty() || !w) return;
  TextControl *box = w->rtfRichTextBox1;
  if (!fontName_.isEmpty()) box->setFontName(fontName_);
  box->setSelText(joined);
  wb_.MarkTextAltered(w);
}

void frmCustFont::ImportTable() {
  QStringList entries;
  for (int i = 0; i < lstPhon->count(); ++i) entries << lstPhon->item(i)->text();
  DocumentWindow *w = wb_.activeDocument();
  if (!w) return;
  TextControl *box = w->rtfRichTextBox1;
  box->setSelText(QStringLiteral("\r\n\r\n") + symbolTableText(entries));
  wb_.MarkTextAltered(w);
  close();
}

void frmCustFont::ShowCharacterValue() {
  QListWidgetItem *item = lstPhon->currentItem();
  if (!item || item->text().isEmpty()) return;
  const QString s = item->text();
  const int ansi = unicodeToAnsi(s[0].unicode());
  const int code = ansi >= 0 ? ansi : int(s.toUcs4().value(0));
  msgBox(QStringLiteral("Number & Symbol :  ") + QString::number(code) + QStringLiteral("  ") + s, mb::OkOnly);
}

void frmCustFont::Zoom(bool in) {
  fontSize_ = zoomedPaletteSize(fontSize_, in);
  wb_.settings.set(line::PaletteFontSize, fontSize_);
  setListFont();
}

bool frmCustFont::eventFilter(QObject *watched, QEvent *event) {
  if (watched == lstPhon && event->type() == QEvent::KeyPress) {
    const auto *k = static_cast<QKeyEvent *>(event);
    switch (k->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter: InsertSelectedSymbols(); return true;
      case Qt::Key_Escape: close(); return true;
      case Qt::Key_F12: SwitchTable(); return true;
      case Qt::Key_L:
      case Qt::Key_R:
        if (DockFormByKey(parentWidget(), this, k->key(), k->modifiers())) return true;
        break;
      default: break;
    }
  }
  return QDialog::eventFilter(watched, event);
}

frmFontList::frmFontList(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmFontList"));
  setWindowTitle(QStringLiteral("Custom font"));
  auto *layout = new QVBoxLayout(this);
  WhichFont = objectNamed(new QListWidget(this), "WhichFont");
  QApplication::setOverrideCursor(Qt::WaitCursor);
  for (const QString &family : QFontDatabase::families())
    if (!family.isEmpty()) WhichFont->addItem(family);
  QApplication::restoreOverrideCursor();
  if (WhichFont->count() > 0) WhichFont->setCurrentRow(0);
  WhichFont->installEventFilter(this);
  layout->addWidget(WhichFont, 1);
  auto *buttons = new QHBoxLayout;
  cmdSelect = objectNamed(new QPushButton(QStringLiteral("&Accept"), this), "cmdSelect");
  cmdAbandon = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdAbandon");
  buttons->addWidget(cmdSelect);
  buttons->addWidget(cmdAbandon);
  layout->addLayout(buttons);
  connect(cmdSelect, &QPushButton::clicked, this, [this] { Accept(); });
  connect(cmdAbandon, &QPushButton::clicked, this, &QDialog::reject);
  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0);
}

void frmFontList::Accept() {
  if (QListWidgetItem *item = WhichFont->currentItem()) chosen = item->text();
  accept();
}

QString frmFontList::ask(QWidget *parent) {
  frmFontList w(parent);
  runModal(w);
  return w.chosen;
}

bool frmFontList::eventFilter(QObject *watched, QEvent *event) {
  if (watched == WhichFont && listAcceptKeys(event, [this] { Accept(); }, this)) return true;
  return QDialog::eventFilter(watched, event);
}

frmFontsCustomDefault::frmFontsCustomDefault(Workbench &wb, QWidget *parent) : QDialog(parent), wb_(wb) {
  setObjectName(QStringLiteral("frmFontsCustomDefault"));
  setWindowTitle(QStringLiteral("Custom and default font"));
  auto *layout = new QVBoxLayout(this);
  cmdCustom = objectNamed(new QPushButton(QStringLiteral("Custom font"), this), "cmdCustom");
  cmdDefault = objectNamed(new QPushButton(QStringLiteral("Defaul tfont"), this), "cmdDefault");
  cmdClose = objectNamed(new QPushButton(QStringLiteral("&Close"), this), "cmdClose");
  lblColour1 = objectNamed(new QLabel(this), "lblColour1");
  lblColour2 = objectNamed(new QLabel(this), "lblColour2");
  chkDefaultResetFormatting =
      objectNamed(new QCheckBox(QStringLiteral("Remove any formatting"), this), "chkDefaultResetFormatting");
  auto *custom = new QHBoxLayout, *standard = new QHBoxLayout;
  custom->addWidget(cmdCustom);
  custom->addWidget(lblColour1, 1);
  custom->addWidget(new QLabel(QStringLiteral("Short cut: Alt-Q"), this));
  standard->addWidget(cmdDefault);
  standard->addWidget(lblColour2, 1);
  standard->addWidget(new QLabel(QStringLiteral("Short cut: Ctrl-Q"), this));
  layout->addLayout(custom);
  layout->addLayout(standard);
  layout->addWidget(chkDefaultResetFormatting);
  layout->addWidget(cmdClose, 0, Qt::AlignRight);
  chkDefaultResetFormatting->setChecked(wb_.settings.number(line::DefaultFontResetsFormatting) == 1);
  connect(chkDefaultResetFormatting, &QCheckBox::toggled, this,
          [this](bool on) { wb_.settings.set(line::DefaultFontResetsFormatting, on ? 1 : 0); });
  connect(cmdCustom, &QPushButton::clicked, this, [this] { ChooseFontFor(0); });
  connect(cmdDefault, &QPushButton::clicked, this, [this] { ChooseFontFor(1); });
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
  SetWindowsColours(wb_, this);
  ApplyUserFontToControls(this, 0);
  showSamples();
}

void frmFontsCustomDefault::showModal(Workbench &wb, QWidget *parent) {
  frmFontsCustomDefault w(wb, parent);
  runModal(w);
}

void frmFontsCustomDefault::showSamples() {
  const WorkbenchSettings &s = wb_.settings;
  const struct {
    QLabel *label;
    int name, size;
  } samples[] = {{lblColour1, line::CustomFontName, line::CustomFontSize},
                 {lblColour2, line::DefaultTextFontName, line::DefaultTextFontSize}};
  for (const auto &sample : samples) {
    const QString name = s.text(sample.name);
    const qint64 size = s.number(sample.size);
    sample.label->setText(name + QStringLiteral(" -- ") + QString::number(size));
    QFont f = sample.label->font();
    if (!name.isEmpty()) f.setFamily(name);
    if (size > 0) f.setPointSize(int(size));
    sample.label->setFont(f);
  }
}

void frmFontsCustomDefault::ChooseFontFor(int which) {
  WorkbenchSettings &s = wb_.settings;
  const int nameLine = which == 0 ? line::CustomFontName : line::DefaultTextFontName;
  const int sizeLine = which == 0 ? line::CustomFontSize : line::DefaultTextFontSize;
  QFont current = font();
  if (!s.text(nameLine).isEmpty()) current.setFamily(s.text(nameLine));
  if (s.number(sizeLine) > 0) current.setPointSize(int(s.number(sizeLine)));
  const std::optional<QFont> chosen = ChooseFont(this, current);
  if (!chosen || chosen->family().isEmpty()) return;
  s.set(nameLine, chosen->family());
  if (chosen->pointSize() > 0) s.set(sizeLine, chosen->pointSize());
  showSamples();
}

}  // namespace vh::workbench
