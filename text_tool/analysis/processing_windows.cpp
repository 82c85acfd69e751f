#include "text_tool/analysis/processing_windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QValidator>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/format_dialogs/quick_font_window.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/interrupt_notice.h"
#include "text_tool/analysis/text_collation.h"
#include "text_tool/frame/document_window.h"
#include "text_tool/frame/workbench.h"
#include "text_tool/frame/workbench_routines.h"
#include "text_tool/frame/workbench_settings.h"

namespace vh::workbench {

namespace {

const QString kExit = QStringLiteral("E&xit"), kEscapeStop = QStringLiteral("Escape = Stop");

QPushButton *commandButton(QWidget *parent, const char *name, const QString &caption) {
  auto *b = new QPushButton(caption, parent);
  b->setObjectName(QLatin1String(name));
  b->setAutoDefault(false);
  return b;
}

QLineEdit *shownBox(QWidget *parent, const char *name) {
  auto *box = new QLineEdit(parent);
  box->setObjectName(QLatin1String(name));
  box->setReadOnly(true);
  return box;
}

// Nothing or one whole character: an edit that would leave more, or half
// of a surrogate pair, is refused.
class OneCharacterValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString &input, int &) const override {
    if (input.isEmpty()) return Acceptable;
    if (input.size() == 1 && input.front().isSurrogate()) return Intermediate;
    return input == firstCharacter(input) ? Acceptable : Invalid;
  }
};

// Long runs let the window take its input a few times a second, not after
// every step, so that a long text is not slowed down by the event loop.
class YieldBudget {
 public:
  bool due() {
    if (timer_.isValid() && timer_.elapsed() < 40) return false;
    timer_.restart();
    return true;
  }

 private:
  QElapsedTimer timer_;
};

}  // namespace

// --- Placeholders -------------------------------------------------------------------

frmConvertText::frmConvertText(Workbench &wb, QWidget *parent) : QDialog(parent), wb_(wb) {
  setObjectName(QStringLiteral("frmConvertText"));
  setWindowTitle(QStringLiteral("Convert placeholders to formatting"));
  auto *layout = new QVBoxLayout(this);
  auto *grid = new QGridLayout;
  txtLeft = new QLineEdit(this);
  txtLeft->setObjectName(QStringLiteral("txtLeft"));
  txtRight = new QLineEdit(this);
  txtRight->setObjectName(QStringLiteral("txtRight"));
  // A placeholder is one character, one beyond the Basic Multilingual Plane
  // too (two UTF-16 units): a box cut to one unit would keep half of it.
  for (QLineEdit *box : {txtLeft, txtRight}) {
    box->setMaxLength(2);
    box->setValidator(new OneCharacterValidator(box));
    box->setMaximumWidth(60);
  }
  grid->addWidget(new QLabel(QStringLiteral("Placeholder left"), this), 0, 0);
  grid->addWidget(txtLeft, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("Placeholder right"), this), 1, 0);
  grid->addWidget(txtRight, 1, 1);
  layout->addLayout(grid);
  auto *font = new QHBoxLayout;
  txtFontName = shownBox(this, "txtFontName");
  txtFontSize = shownBox(this, "txtFontSize");
  txtFontSize->setMaximumWidth(60);
  txtFontAttr = shownBox(this, "txtFontAttr");
  font->addWidget(txtFontName);
  font->addWidget(txtFontSize);
  font->addWidget(txtFontAttr);
  layout->addLayout(font);
  cmdFontAndSize = commandButton(this, "cmdFontAndSize", QStringLiteral("&Font name/size/attribute for enclosed text"));
  layout->addWidget(cmdFontAndSize);
  auto *buttons = new QHBoxLayout;
  cmdProceed = commandButton(this, "cmdProceed", QStringLiteral("&Proceed"));
  cmdExit = commandButton(this, "cmdExit", kExit);
  buttons->addWidget(cmdProceed);
  buttons->addWidget(cmdExit);
  layout->addLayout(buttons);
  cmdExit->installEventFilter(this);

  txtLeft->setText(firstCharacter(wb_.settings.text(line::PlaceholderLeft)));
  txtRight->setText(firstCharacter(wb_.settings.text(line::PlaceholderRight)));
  connect(txtLeft, &QLineEdit::textChanged, this, [this](const QString &t) { wb_.settings.set(line::PlaceholderLeft, t); });
  connect(txtRight, &QLineEdit::textChanged, this, [this](const QString &t) { wb_.settings.set(line::PlaceholderRight, t); });
  connect(cmdFontAndSize, &QPushButton::clicked, this, [this] { cmdFontAndSize_Click(); });
  connect(cmdProceed, &QPushButton::clicked, this, [this] { cmdProceed_Click(); });
  connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
  SetWindowsColours(wb_, this);
  ApplyUserFontToControls(this, 0);
  resize(std::max(sizeHint().width(), 420), sizeHint().height());
}

void frmConvertText::showModal(Workbench &wb, QWidget *parent) {
  frmConvertText w(wb, parent);
  runModal(w);
}

void frmConvertText::cmdFontAndSize_Click() {
  if (Running) return;
  msgBox(QStringLiteral("Only Bold, Italic, Underline, Strikethru are permissible choices !"), mb::OkOnly | mb::Information,
         QString(), this);
  std::array<int, 7> flags{};
  const QuickFontChoice choice = AskQuickFont(wb_, QString(), QString(), flags, this);
  if (choice.accepted) {
    if (!choice.fontName.isEmpty()) {
      chosen.fontName = choice.fontName;
      txtFontName->setText(choice.fontName);
    }
    if (choice.size > 0) {
      chosen.fontSize = choice.size;
      txtFontSize->setText(QString::number(choice.size));
    }
    static const struct {
      int code;
      const char *text;
    } styles[] = {{2, "Bold"}, {3, "Italic"}, {4, "Underline"}, {10, "Strikethru"}};
    // The attribute is the one of this choice: none ticked is none, not the
    // one of the choice before.
    chosen.attribute = 0;
    txtFontAttr->clear();
    for (int i = 0; i < 4; ++i)
      if (flags[size_t(i)]) {
        chosen.attribute = styles[i].code;
        txtFontAttr->setText(QLatin1String(styles[i].text));
        break;
      }
  }
  ClearFontStyleFlags();
}

void frmConvertText::cmdProceed_Click() {
  if (Running) return;
  QApplication::beep();
  const int answer = msgBox(QStringLiteral("Proceed now ?"), mb::YesNo | mb::Question, QString(), this);
  InterruptCode = -1;
  if (answer != mb::Yes) return;
  DocumentWindow *doc = wb_.activeDocument();
  if (!doc) return;
  const QString left = txtLeft->text(), right = txtRight->text();
  if (left.isEmpty() || right.isEmpty()) {
    msgBox(QStringLiteral("Please enter a left and a right placeholder."), mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  Running = true;
  cmdExit->setText(kEscapeStop);
  cmdExit->setFocus();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  YieldBudget budget;
  const PlaceholderRun run = convertPlaceholders(*doc->rtfRichTextBox1, firstCharacter(left), firstCharacter(right), chosen, [&] {
    if (budget.due()) QApplication::processEvents();
    return InterruptCode != 27;
  });
  QApplication::restoreOverrideCursor();
  if (InterruptCode == 27) ShowUserAborted();
  Running = false;
  cmdExit->setText(kExit);
  if (run.converted > 0) wb_.MarkTextAltered(doc);
}

void frmConvertText::cmdExit_Click() {
  if (Running) {
    InterruptCode = 27;
    return;
  }
  QDialog::reject();
}

void frmConvertText::reject() {
  if (Running) {
    InterruptCode = 27;
    return;
  }
  QDialog::reject();
}

void frmConvertText::closeEvent(QCloseEvent *event) {
  if (Running) {
    InterruptCode = 27;
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

bool frmConvertText::eventFilter(QObject *watched, QEvent *event) {
  if (watched == cmdExit && event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
    if (Running) InterruptCode = 27;
    else QDialog::reject();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

// --- Collation ----------------------------------------------------------------------

frmCollate::frmCollate(Workbench &wb, QWidget *parent) : QDialog(parent), wb_(wb) {
  setObjectName(QStringLiteral("frmCollate"));
  setWindowTitle(QStringLiteral("Text collation"));
  auto *layout = new QVBoxLayout(this);
  auto side = [this](const char *listName, const char *boxName, const QString &caption, QListWidget *&list,
                     QLineEdit *&box) {
    auto *column = new QVBoxLayout;
    list = new QListWidget(this);
    list->setObjectName(QLatin1String(listName));
    box = shownBox(this, boxName);
    column->addWidget(list, 1);
    column->addWidget(new QLabel(caption, this));
    column->addWidget(box);
    return column;
  };
  auto *lists = new QHBoxLayout;
  lists->addLayout(side("List1", "Text1", QStringLiteral("Text 1  (double click item in above box)"), List1, Text1));
  lists->addLayout(side("List2", "Text2", QStringLiteral("Text 2 (double click item in above box)"), List2, Text2));
  layout->addLayout(lists, 1);
  chkCollationNumbers = new QCheckBox(QStringLiteral("Add line numbering to collated text"), this);
  chkCollationNumbers->setObjectName(QStringLiteral("chkCollationNumbers"));
  Check1 = new QCheckBox(QStringLiteral("Empty line after each set of collated lines"), this);
  Check1->setObjectName(QStringLiteral("Check1"));
  chkHighlight = new QCheckBox(QStringLiteral("Highlight different lines in output text"), this);
  chkHighlight->setObjectName(QStringLiteral("chkHighlight"));
  layout->addWidget(chkCollationNumbers);
  layout->addWidget(Check1);
  layout->addWidget(chkHighlight);
  auto *counts = new QGridLayout;
  lblInputLines = new QLabel(this);
  lblInputLines->setObjectName(QStringLiteral("lblInputLines"));
  lblOutputLines = new QLabel(this);
  lblOutputLines->setObjectName(QStringLiteral("lblOutputLines"));
  counts->addWidget(new QLabel(QStringLiteral("Input line total"), this), 0, 0);
  counts->addWidget(lblInputLines, 0, 1);
  counts->addWidget(new QLabel(QStringLiteral("Processing line"), this), 1, 0);
  counts->addWidget(lblOutputLines, 1, 1);
  layout->addLayout(counts);
  auto *buttons = new QHBoxLayout;
  cmdProceed = commandButton(this, "cmdProceed", QStringLiteral("&Proceed"));
  cmdStop = commandButton(this, "cmdStop", QStringLiteral("&Stop"));
  cmdExit = commandButton(this, "cmdExit", kExit);
  buttons->addWidget(cmdProceed);
  buttons->addWidget(cmdStop);
  buttons->addWidget(cmdExit);
  layout->addLayout(buttons);
  cmdStop->setEnabled(false);

  chkCollationNumbers->setChecked(wb_.settings.number(line::CollationNumbers) == 1);
  Check1->setChecked(wb_.settings.number(line::CollationEmptyLine) == 1);
  connect(Check1, &QCheckBox::toggled, this, [this](bool on) { wb_.settings.set(line::CollationEmptyLine, on ? 1 : 0); });
  connect(List1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) { List1_DblClick(item); });
  connect(List2, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) { List2_DblClick(item); });
  connect(cmdProceed, &QPushButton::clicked, this, [this] { cmdProceed_Click(); });
  connect(cmdStop, &QPushButton::clicked, this, [this] {
    if (Running) StopRequested = true;
  });
  connect(cmdExit, &QPushButton::clicked, this, [this] { reject(); });
  FillLists();
  SetWindowsColours(wb_, this);
  ApplyUserFontToControls(this, 0);
  resize(std::max(sizeHint().width(), 640), std::max(sizeHint().height(), 420));
}

void frmCollate::showModal(Workbench &wb, QWidget *parent) {
  frmCollate w(wb, parent);
  runModal(w);
}

void frmCollate::FillLists() {
  List1->clear();
  List2->clear();
  const DocumentWindow *active = wb_.activeDocument();
  const int count = wb_.slotCount();
  const int first = active ? active->Tag : 1;
  // From the active text round the table in slot order.
  for (int k = 0; k < count; ++k) {
    const int slot = (first - 1 + k) % count + 1;
    if (wb_.DocSlots[slot].Free != 0) continue;
    const DocumentWindow *w = wb_.windowOfSlot(slot);
    if (!w) continue;
    const QString entry = QString::number(slot) + QStringLiteral(" ") + w->Caption();
    for (QListWidget *list : {List1, List2}) {
      auto *item = new QListWidgetItem(entry, list);
      item->setData(Qt::UserRole, slot);
    }
  }
}

void frmCollate::List1_DblClick(QListWidgetItem *item) {
  if (!item || Running) return;
  Slot1 = item->data(Qt::UserRole).toInt();
  Text1->setText(item->text().section(u' ', 1));
}

void frmCollate::List2_DblClick(QListWidgetItem *item) {
  if (!item || Running) return;
  Slot2 = item->data(Qt::UserRole).toInt();
  Text2->setText(item->text().section(u' ', 1));
}

void frmCollate::cmdProceed_Click() {
  if (Running) return;
  auto warn = [this](const QString &text) {
    QApplication::beep();
    msgBox(text, mb::OkOnly | mb::Exclamation, QString(), this);
  };
  if (List1->count() < 2) return warn(QStringLiteral("There must be at least TWO texts loaded !"));
  if (Text1->text().isEmpty() || Text2->text().isEmpty())
    return warn(QStringLiteral("You must select TWO texts for collation! Double click on") + kCrLf +
                QStringLiteral("an item in the green box to enter into the line below."));
  if (Slot1 == Slot2 || Text1->text() == Text2->text())
    return warn(QStringLiteral("You must select two DIFFERENT texts for collation !"));
  DocumentWindow *one = wb_.windowOfSlot(Slot1), *two = wb_.windowOfSlot(Slot2);
  if (!one || !two || wb_.DocSlots[Slot1].Free != 0 || wb_.DocSlots[Slot2].Free != 0)
    return warn(QStringLiteral("A text chosen for collation is no longer loaded."));
  // The output is a new text, untitled until the user saves it: a fixed
  // name in the current folder would be written over by the next save.
  // It is a rich text, so that the colours and the lines' formats are
  // saved with it under the name proposed.
  const DocumentWindow *before = wb_.activeDocument();
  wb_.StartNewText();
  DocumentWindow *output = wb_.activeDocument();
  if (!output || output == before || output == one || output == two) return;
  QString caption = output->Caption();
  if (caption.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)) caption.chop(4);
  output->setCaption(caption + QStringLiteral(".rtf"));
  output->TextFormat = textformat::Rtf;
  msgBox(QStringLiteral("This operation will generate this output text") + kCrLf +
             QStringLiteral("consisting of the two input texts in collated form.") + kCrLf + kCrLf +
             fileNameOf(output->Caption()) + kCrLf + kCrLf +
             QStringLiteral("N.B. Three exclamation marks are placed before any") + kCrLf +
             QStringLiteral("set of lines which do not match in the output collation.") + kCrLf,
         mb::OkOnly | mb::Information, QString(), this);
  wb_.settings.set(line::CollationNumbers, chkCollationNumbers->isChecked() ? 1 : 0);
  Running = true;
  StopRequested = false;
  cmdStop->setEnabled(true);
  cmdProceed->setEnabled(false);
  cmdExit->setEnabled(false);
  const bool oneChanged = one->rtfRichTextBox1->dataChanged();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const int total = int(std::max(documentLines(*one->rtfRichTextBox1->document()).size(),
                                 documentLines(*two->rtfRichTextBox1->document()).size()));
  lblInputLines->setText(total > 0 ? QLocale().toString(total) : QString());
  output->rtfRichTextBox1->setVisible(false);
  YieldBudget budget;
  CollationOptions options{chkCollationNumbers->isChecked(), Check1->isChecked(), chkHighlight->isChecked()};
  // Written straight into the new text, which holds nothing yet.
  QTextDocument &built = *output->rtfRichTextBox1->document();
  const CollationResult r = collateTexts(*one->rtfRichTextBox1->document(), *two->rtfRichTextBox1->document(), built,
                                         options, [&](int sets) {
                                           if (!budget.due()) return !StopRequested;
                                           lblOutputLines->setText(QLocale().toString(sets));
                                           QApplication::processEvents();
                                           return !StopRequested;
                                         });
  lblOutputLines->setText(QLocale().toString(r.sets));
  if (r.stopped) frmInterrupt::showNotice(this);
  one->rtfRichTextBox1->setSelStart(0);
  two->rtfRichTextBox1->setSelStart(0);
  output->rtfRichTextBox1->setSelStart(0);
  output->rtfRichTextBox1->setVisible(true);
  if (r.sets > 0) wb_.MarkTextAltered(output);
  QApplication::restoreOverrideCursor();
  one->rtfRichTextBox1->setDataChanged(oneChanged);
  cmdStop->setEnabled(false);
  cmdProceed->setEnabled(true);
  cmdExit->setEnabled(true);
  StopRequested = false;
  Running = false;
}

void frmCollate::reject() {
  // Escape during a run stops it after the current set, as "&Stop" does.
  if (Running) {
    StopRequested = true;
    return;
  }
  QDialog::reject();
}

void frmCollate::closeEvent(QCloseEvent *event) {
  if (Running) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

}  // namespace vh::workbench
