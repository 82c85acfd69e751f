#include "find_text/locate_files_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "common/text_windows/interrupt_notice.h"
#include "find_text/search_aid_windows.h"
#include "find_text/search/search_text.h"
#include "find_text/seeker_routines.h"
#include "find_text/seeker_settings.h"

namespace vh::seeker {

namespace {

constexpr PlaceLines kLocatePlace{line::LocateLeft, line::LocateTop, line::LocateWidth, line::LocateHeight};
constexpr int kDefaultFlank = 30;

QString plainCount(qint64 n) { return QStringLiteral(" ") + QString::number(n); }

}  // namespace

QStringList withLocateString(QStringList history, const QString &string) {
  if (string.isEmpty() || history.contains(string, Qt::CaseSensitive) || history.size() >= kLocateHistoryLimit)
    return history;
  history << string;
  history.sort(Qt::CaseInsensitive);
  return history;
}

frmLocate::frmLocate(SeekerSettings &settings, const QString &folder, QString *history, QWidget *parent)
    : QDialog(parent), settings_(settings), folder_(folder), history_(history) {
  setObjectName(QStringLiteral("frmLocate"));
  setWindowTitle(QDir::toNativeSeparators(folder_));
  setSizeGripEnabled(true);
  auto *layout = new QVBoxLayout(this);
  auto *top = new QGridLayout;
  layout->addLayout(top);
  UserPrompt = objectNamed(
      new QLabel(QStringLiteral("Enter string to find ( * and ? allowed but not as first or last character )"), this),
      "UserPrompt");
  top->addWidget(UserPrompt, 0, 0, 1, 6);
  LocString = objectNamed(new QLineEdit(this), "LocString");
  top->addWidget(LocString, 1, 0, 1, 6);
  Check1 = objectNamed(new QCheckBox(QStringLiteral("Case-sensitive search, F3"), this), "Check1");
  Check4 = objectNamed(new QCheckBox(QStringLiteral("String is whole word"), this), "Check4");
  top->addWidget(Check1, 2, 0, 1, 3);
  top->addWidget(Check4, 2, 3, 1, 3);
  auto box = [&](const char *name, const QString &caption, int row, int column) {
    top->addWidget(new QLabel(caption, this), row, column);
    auto *b = objectNamed(new QLineEdit(this), name);
    top->addWidget(b, row, column + 1);
    return b;
  };
  txtFlank_Left = box("txtFlank_Left", QStringLiteral("Size left"), 3, 0);
  txtFlank_Right = box("txtFlank_Right", QStringLiteral("Size right"), 3, 2);
  txtLocate_FileTemplate = box("txtLocate_FileTemplate", QStringLiteral("File template"), 3, 4);
  txtDelim_Left = box("txtDelim_Left", QStringLiteral("Left flank"), 4, 0);
  txtDelim_Right = box("txtDelim_Right", QStringLiteral("Right flank"), 4, 2);
  auto *buttons = new QHBoxLayout;
  layout->addLayout(buttons);
  auto button = [&](const char *name, const QString &caption, QBoxLayout *row) {
    auto *b = objectNamed(new QPushButton(caption, this), name);
    b->setAutoDefault(false);
    row->addWidget(b);
    return b;
  };
  cmdLocate = button("cmdLocate", QStringLiteral("&Locate, F12"), buttons);
  cmdExclusionList = button("cmdExclusionList", QStringLiteral("Excl&usion list"), buttons);
  chkStandardFont = button("chkStandardFont", QStringLiteral("&Font for finds"), buttons);
  cmdCopyItem = button("cmdCopyItem", QStringLiteral("Copy &Item"), buttons);
  cmdClearHist = button("cmdClearHist", QStringLiteral("Clear &History"), buttons);
  cmdCancel = button("cmdCancel", QStringLiteral("E&xit"), buttons);
  UserHistory = objectNamed(new QListWidget(this), "UserHistory");
  UserHistory->setMinimumSize(160, 110);
  top->addWidget(UserHistory, 0, 6, 5, 1);
  lstFinds = objectNamed(new QListWidget(this), "lstFinds");
  lstFinds->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // Measuring every row at once held the window still for seconds over a
  // few hundred thousand finds; a part at a time between its events keeps it
  // taking input, and every row is still measured for the scroll width.
  lstFinds->setLayoutMode(QListView::Batched);
  lstFinds->setBatchSize(1000);
  QFont fixed(QStringLiteral("Courier New"));
  fixed.setStyleHint(QFont::Monospace);
  fixed.setPointSize(9);
  lstFinds->setFont(fixed);
  layout->addWidget(lstFinds, 1);
  auto *bottom = new QHBoxLayout;
  layout->addLayout(bottom);
  bottom->addWidget(new QLabel(QStringLiteral("Finds"), this));
  lblFinds = objectNamed(new QLabel(QStringLiteral("0"), this), "lblFinds");
  bottom->addWidget(lblFinds);
  lblFilesSearched = objectNamed(new QLabel(this), "lblFilesSearched");
  lblFilesSearched->hide();
  bottom->addWidget(lblFilesSearched, 1);
  bottom->addStretch();
  cmdGoto = button("cmdGoto", QStringLiteral("&Goto text"), bottom);
  cmdSelectAll = button("cmdSelectAll", QStringLiteral("Select &all"), bottom);
  cmdCopyRows = button("cmdCopyRows", QStringLiteral("Copy &selected rows"), bottom);

  setMinimumSize(std::min(twipsToPixels(10080), 1200), std::min(twipsToPixels(7944), 680));
  resize(minimumSize());
  restorePlace(this, settings_, kLocatePlace);
  Check1->setChecked(settings_.number(line::CaseSensitive) == 1);
  Check4->setChecked(settings_.number(line::WholeWord) == 1);
  const qint64 left = settings_.number(line::LocateLeftSize), right = settings_.number(line::LocateRightSize);
  txtFlank_Left->setText(QString::number(left > 0 ? left : kDefaultFlank));
  txtFlank_Right->setText(QString::number(right > 0 ? right : kDefaultFlank));
  const QString templ = settings_.text(line::LocateTemplate);
  txtLocate_FileTemplate->setText(templ.trimmed().isEmpty() ? QStringLiteral("*.*") : templ);
  txtDelim_Left->setText(settings_.text(line::LocateLeftDelimiter));
  txtDelim_Right->setText(settings_.text(line::LocateRightDelimiter));
  const QString fontName = settings_.text(line::StandardFontName);
  const double fontSize = settings_.text(line::StandardFontSize).toDouble();
  if (!fontName.isEmpty() && fontSize > 0) {
    QFont f(fontName);
    f.setPointSizeF(fontSize);
    lstFinds->setFont(f);
  }
  if (history_) {
    QStringList entries;
    for (const QString &e : history_->split(QLatin1Char('\r'), Qt::SkipEmptyParts))
      entries = withLocateString(entries, e);
    UserHistory->addItems(entries);
  }
  LocString->setText(settings_.text(line::LocateString));
  LocString->selectAll();
  cmdLocate->setEnabled(!LocString->text().isEmpty());

  connect(LocString, &QLineEdit::textChanged, this, [this](const QString &t) {
    if (!running_) cmdLocate->setEnabled(!t.isEmpty());
  });
  connect(Check1, &QCheckBox::toggled, this, [this](bool on) {
    settings_.set(line::CaseSensitive, on ? 1 : 0);
    Q_EMIT caseSensitiveChanged(on);
  });
  connect(Check4, &QCheckBox::toggled, this, [this](bool on) { settings_.set(line::WholeWord, on ? 1 : 0); });
  connect(cmdLocate, &QPushButton::clicked, this, &frmLocate::cmdLocate_Click);
  connect(cmdExclusionList, &QPushButton::clicked, this, [this] { EditExclusions(settings_, this); });
  connect(chkStandardFont, &QPushButton::clicked, this, [this] {
    if (!ChooseQuickFontLines(settings_, line::StandardFontName, line::StandardFontSize, this)) return;
    QFont f = lstFinds->font();
    if (!settings_.text(line::StandardFontName).isEmpty()) f.setFamily(settings_.text(line::StandardFontName));
    if (settings_.number(line::StandardFontSize) > 0) f.setPointSize(int(settings_.number(line::StandardFontSize)));
    lstFinds->setFont(f);
  });
  auto copyHistory = [this] {
    if (UserHistory->currentItem()) LocString->setText(UserHistory->currentItem()->text());
  };
  connect(cmdCopyItem, &QPushButton::clicked, this, copyHistory);
  connect(UserHistory, &QListWidget::itemDoubleClicked, this, copyHistory);
  connect(cmdClearHist, &QPushButton::clicked, this, &frmLocate::cmdClearHist_Click);
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    JoinHistory();
    close();
  });
  connect(cmdGoto, &QPushButton::clicked, this, &frmLocate::cmdGoto_Click);
  connect(lstFinds, &QListWidget::itemDoubleClicked, this, &frmLocate::cmdGoto_Click);
  connect(cmdSelectAll, &QPushButton::clicked, this, [this] {
    lstFinds->selectAll();
    if (lstFinds->count() > 0) lstFinds->setCurrentRow(0, QItemSelectionModel::NoUpdate);
  });
  connect(cmdCopyRows, &QPushButton::clicked, this, &frmLocate::cmdCopyRows_Click);
  LocString->installEventFilter(this);
  lstFinds->installEventFilter(this);
  UserHistory->installEventFilter(this);
  cmdLocate->installEventFilter(this);
}

frmLocate::~frmLocate() = default;

frmLocate *frmLocate::open(SeekerSettings &settings, const QString &folder, QString *history, QWidget *parent) {
  auto *w = new frmLocate(settings, folder, history, parent);
  w->setAttribute(Qt::WA_DeleteOnClose);
  w->show();
  w->activateWindow();
  w->LocString->setFocus();
  return w;
}

LocateRequest frmLocate::request() const {
  LocateRequest r;
  r.startFolder = folder_;
  r.templates = txtLocate_FileTemplate->text();
  r.pattern = LocString->text();
  r.caseSensitive = Check1->isChecked();
  r.wholeWord = Check4->isChecked();
  r.leftSize = clampLeftSize(txtFlank_Left->text().trimmed().toLongLong());
  r.rightSize = clampRightSize(txtFlank_Right->text().trimmed().toLongLong());
  r.leftDelimiter = txtDelim_Left->text();
  r.rightDelimiter = txtDelim_Right->text();
  r.exclusionsOn = settings_.number(line::ExclusionsOn) == 1;
  for (int n = line::FirstExclusion; n <= line::LastExclusion; ++n) r.exclusions << settings_.text(n);
  return r;
}

void frmLocate::cmdLocate_Click() {
  if (running_) {
    stop_ = true;
    frmInterrupt::showNotice(this, QStringLiteral("User pressed Escape! Process cancelled."));
    return;
  }
  if (ConfirmAllFilesTemplate(txtLocate_FileTemplate->text())) RunLocate();
}

void frmLocate::setRunning(bool on) {
  running_ = on;
  for (QWidget *w : std::initializer_list<QWidget *>{cmdExclusionList, chkStandardFont, cmdCopyItem, cmdCancel,
                                                     cmdClearHist})
    w->setEnabled(!on);
  for (QWidget *w : std::initializer_list<QWidget *>{cmdGoto, cmdSelectAll, cmdCopyRows}) w->setVisible(!on);
  lblFilesSearched->setVisible(on);
  cmdLocate->setText(on ? QStringLiteral("Escape = Stop") : QStringLiteral("&Locate, F12"));
  cmdLocate->setEnabled(on || !LocString->text().isEmpty());
}

void frmLocate::RunLocate() {
  if (running_) return;
  const QString pattern = LocString->text();
  if (!isValidLocateString(pattern)) {
    if (!pattern.isEmpty())
      msgBox(QStringLiteral("Search string cannot begin with an asterisk or question mark\t\r\n"),
             mb::OkOnly | mb::Critical, QString(), this);
    LocString->setFocus();
    return;
  }
  const LocateRequest r = request();
  finds_.clear();
  lstFinds->clear();
  stop_ = false;
  setRunning(true);
  cmdLocate->setFocus();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  bool cursorSet = true;
  const LocateOutcome out = runLocate(r, &stop_, [&](const QString &file, qint64 finds) {
    if (cursorSet) {
      QApplication::restoreOverrideCursor();
      cursorSet = false;
    }
    lblFinds->setText(formatNumber(double(finds), QStringLiteral("###,###")));
    lblFilesSearched->setText(QStringLiteral("  ") + file);
    // Stop and Esc are taken between files and folders.
    QCoreApplication::processEvents();
  }, [this](const QString &folder) { setWindowTitle(QDir::toNativeSeparators(folder)); });
  setWindowTitle(QDir::toNativeSeparators(folder_));
  if (cursorSet) QApplication::restoreOverrideCursor();
  finds_ = out.finds;
  QStringList rows;
  rows.reserve(finds_.size());
  for (const LocateFind &f : finds_) rows << f.row;
  lstFinds->addItems(rows);
  QStringList entries;
  for (int i = 0; i < UserHistory->count(); ++i) entries << UserHistory->item(i)->text();
  UserHistory->clear();
  UserHistory->addItems(withLocateString(entries, pattern));
  JoinHistory();
  lblFinds->setText(formatNumber(double(finds_.size()), QStringLiteral("###,###")));
  setRunning(false);
  if (closeAfterRun_) {
    close();
    return;
  }
  const QString br = QStringLiteral("\r\n\r\n");
  if (!finds_.isEmpty()) {
    msgBox(QStringLiteral("Search string :  \"") + pattern + QLatin1Char('"') + br + QStringLiteral("Finds :  ") +
               QString::number(finds_.size()) + br + QStringLiteral("Files searched :  ") +
               formatNumber(double(out.filesSearched), QStringLiteral("###,###,###")) + br +
               QStringLiteral("Folders searched :  ") + formatNumber(double(out.folders), QStringLiteral("###,###,###")) +
               QStringLiteral("\t\r\n"),
           mb::OkOnly | mb::Information, QString(), this);
    lstFinds->setCurrentRow(0);
    lstFinds->setFocus();
  } else {
    msgBox(QStringLiteral("No (further) match for this input string :") + br + QLatin1Char('"') + pattern +
               QLatin1Char('"') + br + QStringLiteral("Case sensitive search?   ") +
               (r.caseSensitive ? QStringLiteral("Yes") : QStringLiteral("No")) + br +
               QStringLiteral("Files searched     :  ") + plainCount(out.filesSearched) + br +
               QStringLiteral("Folders searched :  ") + plainCount(out.folders),
           mb::OkOnly | mb::Exclamation, QString(), this);
  }
}

void frmLocate::cmdGoto_Click() {
  const int row = lstFinds->currentRow();
  if (row < 0 || row >= finds_.size()) return;
  const LocateFind &f = finds_[row];
  ShowLocateFind(f.path, f.position, f.text.size(), settings_);
}

void frmLocate::cmdCopyRows_Click() {
  if (lstFinds->count() == 0) return;
  QString text;
  for (int i = 0; i < lstFinds->count(); ++i)
    if (lstFinds->item(i)->isSelected()) text += lstFinds->item(i)->text() + QStringLiteral("\r\n\r\n");
  QApplication::clipboard()->setText(text);
  TellPasteFromClipboard();
}

void frmLocate::deleteSelectedRows() {
  for (int i = lstFinds->count() - 1; i >= 0; --i) {
    if (!lstFinds->item(i)->isSelected()) continue;
    delete lstFinds->takeItem(i);
    finds_.removeAt(i);
  }
  if (lstFinds->count() > 0) {
    lstFinds->setCurrentRow(0);
    lstFinds->item(0)->setSelected(true);
  }
}

void frmLocate::cmdClearHist_Click() {
  QApplication::beep();
  if (msgBox(QStringLiteral("Clear history list now?"), mb::YesNo | mb::Question | mb::DefaultButton2, QString(),
             this) == mb::Yes)
    UserHistory->clear();
}

void frmLocate::JoinHistory() {
  if (!history_) return;
  QString text;
  for (int i = 0; i < UserHistory->count(); ++i) text += UserHistory->item(i)->text() + QLatin1Char('\r');
  *history_ = text;
}

bool frmLocate::eventFilter(QObject *watched, QEvent *event) {
  // The locate box's own keys come before any shortcut of the program.
  if (event->type() == QEvent::ShortcutOverride && watched == LocString) {
    const int k = static_cast<QKeyEvent *>(event)->key();
    if (k == Qt::Key_F12 || k == Qt::Key_F3 || k == Qt::Key_Escape || k == Qt::Key_Return || k == Qt::Key_Enter) {
      event->accept();
      return true;
    }
  }
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  auto *key = static_cast<QKeyEvent *>(event);
  const bool plain = (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
  if (watched == LocString && plain) {
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_F12) {
      RunLocate();
      return true;
    }
    if (key->key() == Qt::Key_F3) {
      Check1->setChecked(!Check1->isChecked());
      return true;
    }
    if (key->key() == Qt::Key_Escape) {
      if (running_)
        stop_ = true;
      else
        close();
      return true;
    }
  }
  if (watched == cmdLocate && key->key() == Qt::Key_Escape) {
    stop_ = true;
    return true;
  }
  if (watched == lstFinds) {
    if (key->key() == Qt::Key_Delete) {
      deleteSelectedRows();
      return true;
    }
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      cmdGoto_Click();
      return true;
    }
  }
  if (watched == UserHistory) {
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Minus) {
      cmdCopyItem->click();
      return true;
    }
    if (key->key() == Qt::Key_Escape) {
      JoinHistory();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmLocate::storeSettings() {
  storePlace(this, settings_, kLocatePlace);
  settings_.set(line::LocateString, LocString->text());
  settings_.set(line::LocateLeftSize, clampLeftSize(txtFlank_Left->text().trimmed().toLongLong()));
  settings_.set(line::LocateRightSize, clampRightSize(txtFlank_Right->text().trimmed().toLongLong()));
  settings_.set(line::LocateTemplate, txtLocate_FileTemplate->text());
  settings_.set(line::LocateLeftDelimiter, txtDelim_Left->text());
  settings_.set(line::LocateRightDelimiter, txtDelim_Right->text());
}

void frmLocate::keyPressEvent(QKeyEvent *event) {
  // Escape closes the window from the locate box alone (eventFilter).  The
  // dialog's own Escape would close it without its close event, and the
  // string, sizes and place it stores there would be lost.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void frmLocate::closeEvent(QCloseEvent *event) {
  // A running search is stopped first; the window closes when it has.
  if (running_) {
    stop_ = true;
    closeAfterRun_ = true;
    event->ignore();
    return;
  }
  storeSettings();
  QDialog::closeEvent(event);
}

}  // namespace vh::seeker

#include "moc_locate_files_window.cpp"
