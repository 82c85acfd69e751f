// The section manager's side text box: sections of the text appended to a
// small editor of its own that takes the grid's place, with the control's
// dialogs, a zoom, a structure view of the box and a save to a file.

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTextEdit>

#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/text_receivers.h"
#include "common/platform/system/units.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/widgets/flow_layout.h"
#include "common/platform/widgets/grid.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_load.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"
#include "word_processor/core/smart_quotes.h"
#include "word_processor/structure/section_manager_window.h"
#include "word_processor/structure/structure_window.h"

namespace vh::scribe {

namespace {
constexpr int kTextBoxZoomLine = 444, kTextBoxWindowColourLine = 609, kTextBoxDarkPageLine = 776;
constexpr int kTextBoxCallerCode = 49, kTextBoxPaneShownLine = 625;
constexpr int kTextBoxZooms[] = {30, 50, 62, 75, 82, 90, 95, 100, 105, 110, 115, 120, 125, 150, 175, 200};
// What the zoom list offers; 50 and 175 may be typed.
constexpr int kTextBoxZoomEntries[] = {30, 62, 75, 82, 90, 95, 100, 105, 110, 115, 120, 125, 150, 200};

}  // namespace

void frmReorderSections::buildTextBox() {
  Frame2 = objectNamed(new QGroupBox(this), "Frame2");
  TextBox = objectNamed(new TextControl(Frame2), "TextBox");
  lblLeftMargin = objectNamed(new QLabel(Frame2), "lblLeftMargin");
  lblLeftMargin->setFixedWidth(12);
  lblLeftMargin->setAutoFillBackground(true);
  lblLeftMargin->setStyleSheet(QStringLiteral("background-color: white;"));
  cboZoom = objectNamed(new QComboBox(Frame2), "cboZoom");
  cboZoom->setEditable(true);
  for (int z : kTextBoxZoomEntries) cboZoom->addItem(QString::number(z) + QLatin1Char('%'));
  auto button = [this](const char *name, const QString &tip, std::function<void()> handler) {
    auto *b = objectNamed(new QPushButton(Frame2), name);
    b->setToolTip(tip);
    b->setText(tip);
    b->setAutoDefault(false);
    if (handler) connect(b, &QPushButton::clicked, this, std::move(handler));
    return b;
  };
  cmdHideTextBox = button("cmdHideTextBox", QStringLiteral("Grid"), [this] { HideTextBox(); });
  cmdPreviewText = button("cmdPreviewText", QStringLiteral("Structure"), [this] { PreviewTextBox(); });
  cmdFindString = button("cmdFindString", QStringLiteral("Find"), [this] {
    FindReplaceDialog::runFind(*TextBox, this);
    TextBox->setFocus();
  });
  cmdFindReplace = button("cmdFindReplace", QStringLiteral("Replace"), [this] {
    FindReplaceDialog::run(*TextBox, this);
    TextBox->setFocus();
  });
  cmdEmptyText = button("cmdEmptyText", QStringLiteral("Empty"), [this] { EmptyTextBox(); });
  cmdSaveTextBox = button("cmdSaveTextBox", QStringLiteral("Save"), [this] { SaveTextBox(); });
  cmdAllFonts = button("cmdAllFonts", QStringLiteral("Font"), [this] { FontDialog::run(*TextBox, this); });
  cmdParagraph = button("cmdParagraph", QStringLiteral("Paragraph"), [this] { ParagraphDialog::run(*TextBox, this); });
  cmdPageSetup = button("cmdPageSetup", QStringLiteral("Page"), [this] { PageSetupDialog::run(*TextBox, this); });
  cmdTableAttributes = button("cmdTableAttributes", QStringLiteral("Table"), [this] {
    if (TextBox->tableAtInputPos() != 0) TableFormatDialog::run(*TextBox, this);
    else WarnNotInTableCell();
  });
  cmdBulletsNumbering =
      button("cmdBulletsNumbering", QStringLiteral("Bullets"), [this] { BulletsNumberingDialog::run(*TextBox, this); });
  cmdControlChars =
      button("cmdControlChars", QStringLiteral("\u00b6"), [this] { TextBox->setControlChars(!TextBox->controlChars()); });
  cmdViewMode = button("cmdViewMode", QStringLiteral("View"), [this] { ToggleTextBoxView(true); });
  // Two buttons of the bar that do nothing.
  cmdCopyText = button("cmdCopyText", QStringLiteral("Copy"), {});
  cmdPaste = button("cmdPaste", QStringLiteral("Paste"), {});
  cmdCopyText->hide();
  cmdPaste->hide();
  auto *layout = new QVBoxLayout(Frame2);
  // The bar wraps onto a second row where the window is too narrow, so
  // every caption stays whole.
  auto *bar = new FlowLayout(nullptr, 4);
  for (QPushButton *b : {cmdHideTextBox, cmdPreviewText, cmdFindString, cmdFindReplace, cmdEmptyText, cmdSaveTextBox,
                         cmdAllFonts, cmdParagraph, cmdPageSetup, cmdTableAttributes, cmdBulletsNumbering, cmdControlChars,
                         cmdViewMode})
    bar->addWidget(b);
  layout->addLayout(bar);
  auto *zoom = new QHBoxLayout;
  zoom->addWidget(new QLabel(QStringLiteral("Zoom factor"), Frame2));
  zoom->addWidget(cboZoom);
  zoom->addStretch(1);
  layout->addLayout(zoom);
  auto *box = new QHBoxLayout;
  box->addWidget(lblLeftMargin);
  box->addWidget(TextBox, 1);
  layout->addLayout(box, 1);
  Frame2->hide();
  AttachSmartQuotes(TextBox, true);
  TextBox->editor()->installEventFilter(this);
  TextBox->editor()->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(TextBox->editor(), &QWidget::customContextMenuRequested, this, [this] {
    // The right button opens the table dialog inside a table.
    if (TextBox->tableAtInputPos() != 0) TableFormatDialog::run(*TextBox, this);
    else WarnNotInTableCell();
  });
  connect(cboZoom, &QComboBox::currentTextChanged, this, [this] { cboZoom_Change(); });
  registerTextReceiver(kTextBoxCallerCode, [this] { return TextReceiver{TextBox, {}}; });
  connect(this, &QObject::destroyed, [] { unregisterTextReceiver(kTextBoxCallerCode); });
}

bool frmReorderSections::textBoxShown() const { return Frame2 && !Frame2->isHidden(); }

void frmReorderSections::setGridCommandsEnabled(bool on) {
  for (QMenu *m : gridMenus_) m->setEnabled(on);
  for (QWidget *w : gridCommands_) w->setEnabled(on);
}

void frmReorderSections::DisableGridCommands() { setGridCommandsEnabled(false); }
void frmReorderSections::EnableGridCommands() { setGridCommandsEnabled(true); }

void frmReorderSections::ShowTextBox() {
  if (G().settings.number(kTextBoxPaneShownLine) == 1) ToggleSectionPane();
  iGrid1->hide();
  Frame2->show();
  DisableGridCommands();
  int zoom = int(G().settings.number(kTextBoxZoomLine));
  if (zoom <= 0) zoom = 100;
  TextBox->setZoomFactor(zoom);
  cboZoom->blockSignals(true);
  cboZoom->setEditText(QString::number(zoom) + QLatin1Char('%'));
  cboZoom->blockSignals(false);
  TextBox->setFocus();
}

void frmReorderSections::HideTextBox() {
  Frame2->hide();
  iGrid1->show();
  EnableGridCommands();
  iGrid1->setFocus();
}

void frmReorderSections::SectionsToTextBox(int rowFlag) {
  if (rowFlag == 0 && tickedCount() == 0) return warnNoSectionsTicked();
  if (rowFlag > 0 && (iGrid1->CurRow() < 1 || rowDeleted(iGrid1->CurRow()))) return;
  if (!textAsScanned()) return;
  DocumentWindowBase *w = ActiveDocument();
  if (!w) return;
  ShowTextBox();
  TextControl *t = w->TXTextControl1;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const int keptStart = t->selStart(), keptLength = t->selLength();
  if (TextBox->textLength() == 0) TextBox->setText(QStringLiteral("\r\n"));
  TextBox->setUpdatesEnabled(false);
  QList<int> rows;
  if (rowFlag > 0) {
    rows << iGrid1->CurRow();
  } else {
    for (int row = 1; row <= iGrid1->RowCount(); ++row)
      if (ticked(row) && !rowDeleted(row)) rows << row;
  }
  for (int row : rows) {
    // Each section starts a paragraph of its own and keeps its heading's
    // own level.
    const QString boxText = TextBox->text();
    if (!boxText.isEmpty() && !boxText.endsWith(QLatin1Char('\n')) && !boxText.endsWith(QLatin1Char('\r'))) {
      TextBox->setSelStart(TextBox->textLength());
      TextBox->setSelText(QStringLiteral("\r\n"));
    }
    t->setSelStart(rowOffset(row));
    t->setSelLength(rowLength(row));
    TextBox->setSelStart(TextBox->textLength());
    TextBox->setRtfSelText(t->rtfSelText());
  }
  TextBox->setSelStart(TextBox->textLength());
  TextBox->setUpdatesEnabled(true);
  t->setSelStart(keptStart);
  t->setSelLength(keptLength);
  QApplication::restoreOverrideCursor();
  TextBox->setFocus();
}

void frmReorderSections::cboZoom_Change() {
  if (!isVisible() && !Frame2) return;
  bool ok = false;
  // "150%" from the list, "50" or "50 %" typed.
  const int zoom = QString(cboZoom->currentText()).remove(QLatin1Char('%')).trimmed().toInt(&ok);
  if (!ok || std::find(std::begin(kTextBoxZooms), std::end(kTextBoxZooms), zoom) == std::end(kTextBoxZooms)) return;
  TextBox->setZoomFactor(zoom);
  G().settings.set(kTextBoxZoomLine, zoom);
}

void frmReorderSections::ToggleTextBoxView(bool withLabel) {
  if (TextBox->viewMode() == TextControl::PageView) {
    TextBox->setViewMode(TextControl::NormalView);
    if (withLabel) lblLeftMargin->setStyleSheet(QStringLiteral("background-color: white;"));
    return;
  }
  TextBox->setDarkPageBackground(G().settings.number(kTextBoxDarkPageLine) == 1);
  TextBox->setViewMode(TextControl::PageView);
  if (withLabel)
    lblLeftMargin->setStyleSheet(QStringLiteral("background-color: %1;")
                                     .arg(colourFromValue(long(G().settings.number(kTextBoxWindowColourLine))).name()));
}

void frmReorderSections::EmptyTextBox() {
  if (msgBox(QStringLiteral("Empty contents of this text?\t\r\n"), mb::YesNo | mb::Question | mb::DefaultButton2, QString(),
             this) != mb::Yes)
    return;
  TextBox->setText(QString());
  Frame2->setTitle(QString());
}

void frmReorderSections::SaveTextBox() {
  const QString folder = QDir::currentPath();
  const QString pattern = textBoxFile_.toUpper().endsWith(QLatin1String(".RTF")) ? QStringLiteral("Rich text|*.rtf")
                                                                                : QStringLiteral("All files|*.*");
  const QString chosen = askFileToSave(QStringLiteral("Save text box"), pattern, textBoxFile_);
  // A text open in the program stays what it is on the disk.
  if (!chosen.isEmpty() && !IsFileAlreadyLoaded(chosen)) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int format = TextFormatFromExtension(chosen, 0);
    SetLoadSaveAttributes(TextBox, format);
    TextBox->setLoadSaveAttribute(TextControl::PageWidthAttr, TextBox->pageWidth());
    TextBox->setLoadSaveAttribute(TextControl::PageHeightAttr, TextBox->pageHeight());
    TextBox->setLoadSaveAttribute(TextControl::PageMarginLAttr, TextBox->pageMarginL());
    TextBox->setLoadSaveAttribute(TextControl::PageMarginTAttr, TextBox->pageMarginT());
    TextBox->setLoadSaveAttribute(TextControl::PageMarginRAttr, TextBox->pageMarginR());
    TextBox->setLoadSaveAttribute(TextControl::PageMarginBAttr, TextBox->pageMarginB());
    // The control says why a save failed; the box then keeps its old name.
    QString why;
    auto c = connect(TextBox, &TextControl::Error, this, [&why](int, const QString &d) { why = d; });
    const bool saved = TextBox->save(chosen, format);
    disconnect(c);
    QApplication::restoreOverrideCursor();
    if (saved) {
      textBoxFile_ = chosen;
      Frame2->setTitle(QStringLiteral(" ") + chosen + QStringLiteral(" "));
    } else {
      msgBox(QStringLiteral("Cannot save this file :\r\n\r\n") + chosen +
                 (why.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + why),
             mb::OkOnly | mb::Exclamation, QString(), this);
    }
  }
  QDir::setCurrent(folder);
  TextBox->setFocus();
}

void frmReorderSections::PreviewTextBox() {
  const int caret = TextBox->selStart();
  StructureState &st = structureState();
  frmDocStruct::showForTextBox(TextBox, this);
  if (st.StructureChosenStart != -1) {
    TextBox->setSelStart(st.StructureChosenStart);
    TextBox->setSelLength(st.StructureChosenLength);
  } else {
    TextBox->setSelStart(caret);
    TextBox->setSelLength(0);
  }
  TextBox->setFocus();
}

bool frmReorderSections::isTextBoxKey(QKeyCombination key) {
  static const QList<QKeyCombination> keys = {
      Qt::Key_Tab,           Qt::CTRL | Qt::Key_F,         Qt::CTRL | Qt::Key_R,          Qt::Key_F7,
      Qt::CTRL | Qt::Key_A,  Qt::CTRL | Qt::ALT | Qt::Key_V, Qt::CTRL | Qt::Key_1,        Qt::CTRL | Qt::Key_4,
      Qt::CTRL | Qt::Key_7,  Qt::CTRL | Qt::Key_8,         Qt::CTRL | Qt::Key_F3,         Qt::CTRL | Qt::Key_F5,
      Qt::ALT | Qt::Key_F3,  Qt::CTRL | Qt::Key_S,         Qt::CTRL | Qt::Key_F12,        Qt::ALT | Qt::Key_B,
      Qt::CTRL | Qt::ALT | Qt::Key_F5, Qt::CTRL | Qt::ALT | Qt::Key_D, Qt::CTRL | Qt::ALT | Qt::Key_X};
  return keys.contains(key);
}

bool frmReorderSections::textBoxKey(int key, Qt::KeyboardModifiers mods) {
  const Qt::KeyboardModifiers ctrl = Qt::ControlModifier, alt = Qt::AltModifier, none = Qt::NoModifier;
  TextControl &box = *TextBox;
  const auto then = [this](auto &&run) {
    run();
    TextBox->setFocus();
    return true;
  };
  if (mods == none && key == Qt::Key_Tab) return box.setSelText(QStringLiteral("\t")), true;
  if (mods == ctrl && key == Qt::Key_F) return then([&] { FindReplaceDialog::runFind(box, this); });
  if (mods == ctrl && key == Qt::Key_R) return then([&] { FindReplaceDialog::run(box, this); });
  if (mods == none && key == Qt::Key_F7) return then([] { Host::current().showWallpaper(); });
  if (mods == ctrl && key == Qt::Key_A) return box.selectAll(), true;
  if (mods == (ctrl | alt) && key == Qt::Key_V)
    return then([] {
      Host &h = Host::current();
      h.setValue(QStringLiteral("CallerCode"), kTextBoxCallerCode);
      h.DialogResult = kTextBoxCallerCode;
      h.showClipboardViewer();
      h.DialogResult = 0;
      h.setValue(QStringLiteral("CallerCode"), 0);
    });
  if (mods == ctrl && key == Qt::Key_1) return then([&] { FontDialog::run(box, this); });
  if (mods == ctrl && key == Qt::Key_4) return then([&] { ParagraphDialog::run(box, this); });
  if (mods == ctrl && key == Qt::Key_7) return then([&] { PageSetupDialog::run(box, this); });
  if (mods == ctrl && key == Qt::Key_8)
    return then([&] {
      if (box.tableAtInputPos() != 0) TableFormatDialog::run(box, this);
      else WarnNotInTableCell();
    });
  if (mods == ctrl && key == Qt::Key_F3) return box.setControlChars(!box.controlChars()), true;
  if (mods == ctrl && key == Qt::Key_F5) return then([&] { BulletsNumberingDialog::run(box, this); });
  if (mods == alt && key == Qt::Key_F3) return ToggleTextBoxView(false), true;
  if ((mods == ctrl && key == Qt::Key_S) || (mods == ctrl && key == Qt::Key_F12)) return SaveTextBox(), true;
  if ((mods == alt && key == Qt::Key_B) || (mods == (ctrl | alt) && (key == Qt::Key_F5 || key == Qt::Key_D || key == Qt::Key_X))) {
    gridKey(key, mods);
    return true;
  }
  return false;
}

bool frmReorderSections::mayClose() {
  if (textBoxShown()) {
    msgBox(QStringLiteral("Close text box before exiting."), mb::OkOnly | mb::Information, QString(), this);
    return false;
  }
  if (!TextBox || TextBox->text().trimmed().isEmpty()) return true;
  const int answer = msgBox(QStringLiteral("The text box is not empty.\r\n\r\nPut the contents in Windows clipboard?"),
                            mb::YesNoCancel | mb::Question | mb::DefaultButton2, QString(), this);
  if (answer == mb::Cancel) return false;
  if (answer == mb::Yes) {
    TextBox->selectAll();
    auto *data = new QMimeData;
    data->setData(QStringLiteral("text/rtf"), TextBox->rtfSelText());
    data->setText(TextBox->selText());
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setMimeData(data);
  }
  return true;
}

}  // namespace vh::scribe
