#include "common/text_windows/page_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"

namespace vh {

namespace {

struct PaperSize {
  const char *name;
  const char *cm[2];
  const char *in[2];
};
constexpr PaperSize kPaperSizes[] = {
    {"A4", {"21.00", "29.70"}, {"8.27", "11.69"}},
    {"A4_Landscape", {"29.70", "21.00"}, {"11.69", "8.27"}},
    {"A5", {"14.85", "21.00"}, {"5.85", "8.27"}},
    {"A5_Landscape", {"21.00", "14.85"}, {"8.27", "5.85"}},
    {"B5", {"17.60", "25.00"}, {"6.93", "9.84"}},
    {"Letter", {"21.59", "27.94"}, {"8.50", "11.00"}},
    {"Letter_Landscape", {"27.94", "21.59"}, {"11.00", "8.50"}},
    {"Legal", {"21.59", "35.56"}, {"8.50", "14.00"}},
};
constexpr int kUserDefinedPaper = 8, kLetterPaper = 5;
constexpr int kPageDialogHeight = 7350, kPageDialogMinWidth = 7080, kPageListWidth = 2400, kPageListHeight = 1600;  // twips
const QString kPageFilePattern = QStringLiteral("*.lst;*.cfl;*.txt;*.asc");
const QString kUnitLineInches = QStringLiteral("; unit: in"), kUnitLineCentimetres = QStringLiteral("; unit: cm");

int twipsPerUnit(int unit) { return unit == 2 ? kTwipsPerCentimetre : kTwipsPerInch; }

double pageNumber(const QString &text, bool *ok) {
  QString t = text.trimmed();
  const qsizetype comma = t.indexOf(QLatin1Char(','));
  if (comma >= 0) t[comma] = QLatin1Char('.');
  return t.toDouble(ok);
}

// The record in the order of the dialog's boxes.
std::array<int, 7> boxValues(const PageRecord &r) {
  return {r.MarginLeft, r.MarginTop, r.MarginRight, r.MarginBottom, r.PageWidth, r.PageHeight, r.HeaderGap};
}

}  // namespace

int pageTextToTwips(const QString &text, int unit) {
  bool ok = false;
  const double v = pageNumber(text, &ok);
  if (!ok || !std::isfinite(v) || std::fabs(v) > 1000) return -1;
  return int(std::lround(v * twipsPerUnit(unit)));
}

QString pageTwipsText(int twips, int unit) {
  QString text = QString::number(double(twips) / twipsPerUnit(unit), 'f', 2);
  // Below one no digit stands before the point: ".50", "-.25".
  if (text.startsWith(QLatin1String("0."))) text.remove(0, 1);
  else if (text.startsWith(QLatin1String("-0."))) text.remove(1, 1);
  return text;
}

PageSettingsFile parsePageSettingsFile(const QByteArray &bytes) {
  PageSettingsFile file;
  for (const QString &line : splitListLines(bytes)) {
    const QString trimmed = line.trimmed();
    if (trimmed.compare(kUnitLineInches, Qt::CaseInsensitive) == 0) file.unit = 1;
    else if (trimmed.compare(kUnitLineCentimetres, Qt::CaseInsensitive) == 0) file.unit = 2;
    if (line.startsWith(QLatin1Char(';')) || line.isEmpty()) continue;
    if (file.values.size() == 7) continue;
    file.values.append(trimmed);
    bool ok = false;
    const double v = pageNumber(trimmed, &ok);
    const int index = int(file.values.size());
    // Width and height (lines 5 and 6) of 0 make no page.
    if (!ok || !std::isfinite(v) || v < 0 || v > 1000 || ((index == 5 || index == 6) && v == 0)) file.refused.append(index);
  }
  return file;
}

QByteArray pageSettingsFileBytes(const QStringList &boxTexts, int unit) {
  // The unit goes on a comment line, so readers that know nothing of it
  // read the seven values as before.
  QStringList lines{unit == 2 ? kUnitLineCentimetres : kUnitLineInches};
  lines += boxTexts;
  return joinListLines(lines);
}

QString pageValuesProblem(const std::array<int, 7> &t) {
  for (int v : t)
    if (v < 0) return QStringLiteral("Each value must be a number of 0 or more.");
  const int left = t[0], top = t[1], right = t[2], bottom = t[3], width = t[4], height = t[5];
  if (width == 0 || height == 0) return QStringLiteral("The paper width and height must be more than 0.");
  if (left + right >= width) return QStringLiteral("The left and right margins leave no room on the paper's width.");
  if (top + bottom >= height) return QStringLiteral("The top and bottom margins leave no room on the paper's height.");
  return QString();
}

frmPageDlg::frmPageDlg(PageDialogContext context, QWidget *parent) : QDialog(parent), context_(std::move(context)) {
  setObjectName(QStringLiteral("frmPageDlg"));
  loading_ = true;
  MeasurementUnit = context_.measurementUnit == 2 ? 2 : 1;
  auto *layout = new QVBoxLayout(this);
  auto *bar = new QMenuBar(this);
  layout->setMenuBar(bar);
  QMenu *file = bar->addMenu(QStringLiteral("&File"));
  addMenuCommand(file, "mnuGetSettings", QStringLiteral("&Get settings"), QStringLiteral("Ctrl+O"), [this] { cmdPageSettings_Click(); });
  addMenuCommand(file, "mnuSaveSettings", QStringLiteral("&Save settings"), QStringLiteral("Ctrl+S"), [this] { cmdSaveSettings_Click(); });
  addMenuCommand(file, "mnuCancel", QStringLiteral("&Cancel"), QString(), [this] { btnCancel_Click(); });
  QMenu *edit = bar->addMenu(QStringLiteral("&Edit"));
  addMenuCommand(edit, "mnuApply", QStringLiteral("&Apply to text"), QStringLiteral("F12"), [this] { btnOK_Click(); });
  // The menu's own item ticks the box, which asks first.
  addMenuCommand(edit, "mnuMakeDefault", QStringLiteral("Make &default"), QStringLiteral("Ctrl+D"),
                 [this] { chkDefaultPageSize->setChecked(true); });
  addMenuCommand(edit, "mnuNarrowLeft", QStringLiteral("Narrow &left margin"), QString(), [this] { cmdLeftMarginNarrow_Click(); });
  addMenuCommand(edit, "mnuWidenLeft", QStringLiteral("Widen left &margin"), QStringLiteral("Ctrl+M"), [this] { cmdLeftMarginWiden_Click(); });
  addMenuCommand(edit, "mnuNarrower", QStringLiteral("Page &narrower"), QStringLiteral("Ctrl+N"), [this] { cmdNarrow_Click(); });
  addMenuCommand(edit, "mnuWider", QStringLiteral("Page &wider"), QStringLiteral("Ctrl+W"), [this] { cmdWider_Click(); });

  auto button = [this](const char *name, const QString &caption, void (frmPageDlg::*handler)()) {
    auto *b = objectNamed(new QPushButton(caption, this), name);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, handler);
    return b;
  };
  auto *fileFrame = new QGroupBox(this);
  auto *fileGrid = new QGridLayout(fileFrame);
  cmdGetFile = button("cmdGetFile", QStringLiteral("&Get file with values"), &frmPageDlg::cmdPageSettings_Click);
  cmdUseSettings = button("cmdUseSettings", QStringLiteral("&Use values in file"), &frmPageDlg::LoadSettingsFile);
  txtPageSettings = objectNamed(new QLineEdit(this), "txtPageSettings");
  txtPageSettingsPath = objectNamed(new QLineEdit(this), "txtPageSettingsPath");
  lblFileExists = objectNamed(new QLabel(this), "lblFileExists");
  fileGrid->addWidget(cmdGetFile, 0, 0);
  fileGrid->addWidget(cmdUseSettings, 0, 1);
  fileGrid->addWidget(new QLabel(QStringLiteral("File on disk:"), this), 0, 2);
  fileGrid->addWidget(lblFileExists, 0, 3);
  fileGrid->addWidget(new QLabel(QStringLiteral("File"), this), 1, 0);
  fileGrid->addWidget(txtPageSettings, 1, 1, 1, 3);
  fileGrid->addWidget(new QLabel(QStringLiteral("Path"), this), 2, 0);
  fileGrid->addWidget(txtPageSettingsPath, 2, 1, 1, 3);
  layout->addWidget(fileFrame);

  auto *middle = new QHBoxLayout;
  auto *paper = new QGroupBox(QStringLiteral(" Paper "), this);
  auto *paperGrid = new QGridLayout(paper);
  auto *units = new QGroupBox(QStringLiteral("Measurement units"), paper);
  auto *unitsLayout = new QHBoxLayout(units);
  optInches = objectNamed(new QRadioButton(QStringLiteral("Inches"), units), "optInches");
  optCentimeters = objectNamed(new QRadioButton(QStringLiteral("Centimetres"), units), "optCentimeters");
  unitsLayout->addWidget(optInches);
  unitsLayout->addWidget(optCentimeters);
  paperGrid->addWidget(units, 0, 0, 1, 4);
  cboPaperSize = objectNamed(new QComboBox(paper), "cboPaperSize");
  for (const PaperSize &p : kPaperSizes) cboPaperSize->addItem(QLatin1String(p.name));
  cboPaperSize->addItem(QStringLiteral("User Defined"));
  cboPaperSize->installEventFilter(this);
  paperGrid->addWidget(cboPaperSize, 1, 0, 1, 4);
  txtPaperWidth = objectNamed(new QLineEdit(paper), "txtPaperWidth");
  txtPaperHeight = objectNamed(new QLineEdit(paper), "txtPaperHeight");
  paperGrid->addWidget(new QLabel(QStringLiteral("Width:"), paper), 2, 0);
  paperGrid->addWidget(txtPaperWidth, 2, 1);
  paperGrid->addWidget(new QLabel(QStringLiteral("Height:"), paper), 2, 2);
  paperGrid->addWidget(txtPaperHeight, 2, 3);
  lstWidth = objectNamed(new QListWidget(paper), "lstWidth");
  lstHeight = objectNamed(new QListWidget(paper), "lstHeight");
  for (int i = 10; i <= 100; ++i) {
    lstWidth->addItem(QString::number(i));
    lstHeight->addItem(QString::number(i));
  }
  lstWidth->setCurrentRow(0);
  lstHeight->setCurrentRow(0);
  // Each list shows a few numbers at a time, under its caption, so it
  // stays readable on the smallest screen.
  for (QListWidget *l : {lstWidth, lstHeight}) l->setMinimumSize(twipsToPixels(kPageListWidth), twipsToPixels(kPageListHeight));
  paperGrid->addWidget(new QLabel(QStringLiteral("Width"), paper), 3, 0, 1, 2);
  paperGrid->addWidget(new QLabel(QStringLiteral("Height"), paper), 3, 2, 1, 2);
  paperGrid->addWidget(lstWidth, 4, 0, 1, 2);
  paperGrid->addWidget(lstHeight, 4, 2, 1, 2);
  chkDefaultPageSize = objectNamed(new QCheckBox(QStringLiteral("Use values as default"), paper), "chkDefaultPageSize");
  chkA4Cents = objectNamed(new QCheckBox(QStringLiteral("Alway use A4 and cms"), paper), "chkA4Cents");
  paperGrid->addWidget(chkDefaultPageSize, 5, 0, 1, 4);
  paperGrid->addWidget(chkA4Cents, 6, 0, 1, 4);
  middle->addWidget(paper);
  auto *margins = new QGroupBox(QStringLiteral(" Margins"), this);
  auto *marginGrid = new QGridLayout(margins);
  QLineEdit **marginBoxes[] = {&txtLeftMargin, &txtTopMargin, &txtRightMargin, &txtBottomMargin, &txtHeaderGap};
  const char *marginNames[] = {"txtLeftMargin", "txtTopMargin", "txtRightMargin", "txtBottomMargin", "txtHeaderGap"};
  const char *marginCaptions[] = {"Left:", "Top:", "Right:", "Bottom:", "Distance top to header"};
  for (int i = 0; i < 5; ++i) {
    *marginBoxes[i] = objectNamed(new QLineEdit(margins), marginNames[i]);
    lblMeasurement[i] = new QLabel(margins);
    lblMeasurement[i]->setObjectName(QStringLiteral("lblMeasurement") + QString::number(i));
    marginGrid->addWidget(new QLabel(QLatin1String(marginCaptions[i]), margins), i, 0);
    marginGrid->addWidget(*marginBoxes[i], i, 1);
    marginGrid->addWidget(lblMeasurement[i], i, 2);
  }
  middle->addWidget(margins);
  layout->addLayout(middle);
  auto *buttons = new QHBoxLayout;
  btnOK = button("btnOK", QStringLiteral("Apply to text"), &frmPageDlg::btnOK_Click);
  btnCancel = button("btnCancel", QStringLiteral("Cancel"), &frmPageDlg::btnCancel_Click);
  cmdSaveSettings = button("cmdSaveSettings", QStringLiteral("Save settings"), &frmPageDlg::cmdSaveSettings_Click);
  cmdPageSettings = button("cmdPageSettings", QStringLiteral("Get settings"), &frmPageDlg::cmdPageSettings_Click);
  cmdNarrow = button("cmdNarrow", QStringLiteral("Page narrower"), &frmPageDlg::cmdNarrow_Click);
  cmdWider = button("cmdWider", QStringLiteral("Page wider"), &frmPageDlg::cmdWider_Click);
  cmdLeftMarginNarrow = button("cmdLeftMarginNarrow", QStringLiteral("Left edge <"), &frmPageDlg::cmdLeftMarginNarrow_Click);
  cmdLeftMarginWiden = button("cmdLeftMarginWiden", QStringLiteral("Left edge >"), &frmPageDlg::cmdLeftMarginWiden_Click);
  for (QPushButton *b : {btnOK, btnCancel, cmdSaveSettings, cmdPageSettings, cmdNarrow, cmdWider, cmdLeftMarginNarrow, cmdLeftMarginWiden})
    buttons->addWidget(b);
  layout->addLayout(buttons);

  for (QLineEdit *b : {txtLeftMargin, txtTopMargin, txtRightMargin, txtBottomMargin, txtPaperWidth, txtPaperHeight})
    connect(b, &QLineEdit::textChanged, this, [this] { btnOK->setEnabled(IsInputValid()); });
  connect(txtPaperWidth, &QLineEdit::editingFinished, this, &frmPageDlg::MatchPaperSize);
  connect(txtPaperHeight, &QLineEdit::editingFinished, this, &frmPageDlg::MatchPaperSize);
  connect(cboPaperSize, &QComboBox::activated, this, [this] { cboPaperSize_Click(); });
  connect(optInches, &QRadioButton::clicked, this, [this] { setUnit(1); });
  connect(optCentimeters, &QRadioButton::clicked, this, [this] { setUnit(2); });
  connect(lstWidth, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
    txtPaperWidth->setText(item->text());
    cboPaperSize->setCurrentIndex(kUserDefinedPaper);
  });
  connect(lstHeight, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
    txtPaperHeight->setText(item->text());
    cboPaperSize->setCurrentIndex(kUserDefinedPaper);
  });
  connect(chkA4Cents, &QCheckBox::clicked, this, [this] { chkA4Cents_Click(); });
  connect(chkDefaultPageSize, &QCheckBox::toggled, this, [this] { chkDefaultPageSize_Click(); });

  // Opening.
  Host &h = Host::current();
  if (TextControl *t = context_.target) {
    record = {t->pageMarginL(), t->pageMarginT(), t->pageMarginR(), t->pageMarginB(), t->pageHeight(), t->pageWidth(),
              t->headerFooterPosition(1)};
  }
  (MeasurementUnit == 2 ? optCentimeters : optInches)->setChecked(true);
  chkDefaultPageSize->setChecked(h.setting(QStringLiteral("Page.DefaultPaperName"), QStringLiteral("A4")).toString() != QLatin1String("X"));
  setWindowTitle(QStringLiteral("Header in use for this text: ") +
                 (context_.target && context_.target->headerFooter() > 0 ? QStringLiteral("Yes") : QStringLiteral("No")));
  ShowSettingsFile();
  chkA4Cents->setChecked(h.setting(QStringLiteral("Page.AlwaysA4AndCm"), 0).toInt() == 1);
  if (chkA4Cents->isChecked()) {
    MeasurementUnit = 2;
    optCentimeters->setChecked(true);
  }
  ShowMeasurements();
  loading_ = false;
  btnOK->setEnabled(IsInputValid());
  ApplyWindowStyle(this);
  // A fixed height (more only where the fonts need it) and a least width.
  setFixedHeight(std::max(twipsToPixels(kPageDialogHeight), sizeHint().height()));
  setMinimumWidth(twipsToPixels(kPageDialogMinWidth));
}

int frmPageDlg::showModal(PageDialogContext context, QWidget *parent, PageRecord *applied) {
  frmPageDlg window(std::move(context), parent ? parent : Host::current().mainWindow());
  runModal(window);
  if (applied) *applied = window.record;
  return window.DialogResult;
}

QLineEdit *frmPageDlg::box(int index) const {
  QLineEdit *const boxes[] = {txtLeftMargin, txtTopMargin, txtRightMargin, txtBottomMargin, txtPaperWidth, txtPaperHeight, txtHeaderGap};
  return boxes[index];
}

bool frmPageDlg::IsInputValid() const {
  std::array<int, 7> t{};
  for (int i = 0; i < 7; ++i) {
    // An empty header distance means none.
    t[i] = i == 6 && box(i)->text().trimmed().isEmpty() ? 0 : pageTextToTwips(box(i)->text(), MeasurementUnit);
  }
  return pageValuesProblem(t).isEmpty();
}

void frmPageDlg::btnOK_Click() { ApplyPageSettings(); }

void frmPageDlg::btnCancel_Click() {
  DialogResult = 0;
  close();
}

bool frmPageDlg::ApplyPageSettings() {
  if (loading_) return false;
  // A box that still shows the page's own value keeps that value: read
  // back from its two decimals it would move the page by a few twips (an
  // inch margin shown in centimetres) that nobody asked for.
  const std::array<int, 7> kept = boxValues(record);
  std::array<int, 7> t{};
  for (int i = 0; i < 7; ++i) {
    const QString shown = box(i)->text().trimmed();
    t[i] = shown == pageTwipsText(kept[i], MeasurementUnit) ? kept[i]
           : i == 6 && shown.isEmpty()                      ? 0
                                                            : pageTextToTwips(shown, MeasurementUnit);
  }
  const QString problem = pageValuesProblem(t);
  if (!problem.isEmpty()) {
    msgBox(QStringLiteral("These page values cannot be applied:\r\n\r\n") + problem, mb::OkOnly | mb::Exclamation);
    return false;
  }
  record.MarginLeft = t[0], record.MarginTop = t[1], record.MarginRight = t[2], record.MarginBottom = t[3];
  record.PageWidth = t[4], record.PageHeight = t[5], record.HeaderGap = t[6];
  bool ok = false;
  if (pageNumber(txtHeaderGap->text(), &ok) > 0 && ok) PositionHeaderFooter();
  if (TextControl *c = context_.target) {
    c->setPageMarginL(record.MarginLeft);
    c->setPageMarginT(record.MarginTop);
    c->setPageMarginR(record.MarginRight);
    c->setPageMarginB(record.MarginBottom);
    c->setPageWidth(record.PageWidth);
    c->setPageHeight(record.PageHeight);
    c->setHeaderFooterPosition(1, record.HeaderGap);
  }
  if (context_.markAltered) context_.markAltered();
  DialogResult = 1;
  return true;
}

void frmPageDlg::PositionHeaderFooter() {
  TextControl *c = context_.target;
  if (!c) return;
  const double distance = Host::current().setting(QStringLiteral("Page.HeaderDistance"), 0).toDouble();
  const int twips = int(std::lround(distance * twipsPerUnit(MeasurementUnit)));
  c->setHeaderFooterPosition(1, c->pageMarginT() - twips);
  c->setHeaderFooterPosition(2, c->pageMarginB() - twips);
}

QString frmPageDlg::unitLabel(int unit) const {
  return unit == 1 ? context_.inchLabel : QStringLiteral("cm");
}

void frmPageDlg::ShowMeasurements() {
  for (QLabel *l : lblMeasurement) l->setText(unitLabel(MeasurementUnit));
  const std::array<int, 7> values = boxValues(record);
  for (int i = 0; i < 7; ++i) box(i)->setText(pageTwipsText(values[i], MeasurementUnit));
  MatchPaperSize();
}

int matchingPaperSize(const QString &width, const QString &height, int unit) {
  if (unit != 1 && unit != 2) return -1;
  // Values, not texts: "21", "21,00" and "21.00" are the same width.
  auto hundredths = [](const QString &text) -> long {
    bool ok = false;
    const double v = pageNumber(text, &ok);
    return ok && std::isfinite(v) && std::fabs(v) < 1000 ? std::lround(v * 100) : -1;
  };
  const long w = hundredths(width), h = hundredths(height);
  if (w < 0 || h < 0) return kUserDefinedPaper;
  for (int i = 0; i < kUserDefinedPaper; ++i) {
    const char *const *pair = unit == 2 ? kPaperSizes[i].cm : kPaperSizes[i].in;
    if (w == hundredths(QLatin1String(pair[0])) && h == hundredths(QLatin1String(pair[1]))) return i;
  }
  return kUserDefinedPaper;
}

void frmPageDlg::MatchPaperSize() {
  const int i = matchingPaperSize(txtPaperWidth->text(), txtPaperHeight->text(), MeasurementUnit);
  if (i >= 0) cboPaperSize->setCurrentIndex(i);
}

void frmPageDlg::cboPaperSize_Click() {
  const int i = cboPaperSize->currentIndex();
  if (i < 0 || i >= kUserDefinedPaper) {
    cboPaperSize->setCurrentIndex(kUserDefinedPaper);
    return;
  }
  const char *const *pair = MeasurementUnit == 2 ? kPaperSizes[i].cm : kPaperSizes[i].in;
  txtPaperWidth->setText(QLatin1String(pair[0]));
  txtPaperHeight->setText(QLatin1String(pair[1]));
}

void frmPageDlg::setUnit(int unit) {
  // The boxes keep their page: what they show is read in the old unit,
  // but a box still showing the text's own value keeps that value, so
  // rounding to two decimals does not turn an A4 page into another size.
  const std::array<int, 7> kept = boxValues(record);
  std::array<int, 7> t{};
  for (int i = 0; i < 7; ++i)
    t[i] = box(i)->text() == pageTwipsText(kept[i], MeasurementUnit) ? kept[i] : pageTextToTwips(box(i)->text(), MeasurementUnit);
  MeasurementUnit = unit;
  (unit == 2 ? optCentimeters : optInches)->setChecked(true);
  Host::current().setSetting(QStringLiteral("Page.Metric"), unit == 2 ? 1 : 0);
  if (context_.unitChanged) context_.unitChanged(unit);
  // A box without a number shows 0 in the new unit.
  for (int i = 0; i < 7; ++i) box(i)->setText(pageTwipsText(std::max(t[i], 0), unit));
  for (QLabel *l : lblMeasurement) l->setText(unitLabel(unit));
  MatchPaperSize();
}

void frmPageDlg::chkA4Cents_Click() {
  const bool on = chkA4Cents->isChecked();
  Host::current().setSetting(QStringLiteral("Page.AlwaysA4AndCm"), on ? 1 : 0);
  setUnit(on ? 2 : 1);
  cboPaperSize->setCurrentIndex(on ? 0 : kLetterPaper);
  cboPaperSize_Click();
}

void frmPageDlg::chkDefaultPageSize_Click() {
  Host &h = Host::current();
  // Opening shows the stored choice; it changes none of the defaults.
  if (loading_) return;
  if (!chkDefaultPageSize->isChecked()) {
    h.setSetting(QStringLiteral("Page.DefaultPaperName"), QStringLiteral("X"));
    return;
  }
  if (msgBox(QStringLiteral("Use paper size and margins as default ?\r\n( applies to new texts in future )"),
             mb::YesNo | mb::Question) != mb::Yes) {
    h.setSetting(QStringLiteral("Page.DefaultPaperName"), QStringLiteral("X"));
    const QSignalBlocker quiet(chkDefaultPageSize);
    chkDefaultPageSize->setChecked(false);
    return;
  }
  h.setSetting(QStringLiteral("Page.DefaultPaperName"), cboPaperSize->currentText());
  auto number = [](QLineEdit *b) {
    bool ok = false;
    const double v = pageNumber(b->text(), &ok);
    return ok ? v : 0.0;
  };
  h.setSetting(QStringLiteral("Page.DefaultMarginLeft"), number(txtLeftMargin));
  h.setSetting(QStringLiteral("Page.DefaultMarginTop"), number(txtTopMargin));
  h.setSetting(QStringLiteral("Page.DefaultMarginRight"), number(txtRightMargin));
  h.setSetting(QStringLiteral("Page.DefaultMarginBottom"), number(txtBottomMargin));
  h.setSetting(QStringLiteral("Page.DefaultHeaderGap"), number(txtHeaderGap));
  h.setSetting(QStringLiteral("Page.DefaultPaperWidth"), number(txtPaperWidth));
  h.setSetting(QStringLiteral("Page.DefaultPaperHeight"), number(txtPaperHeight));
}

void frmPageDlg::ShowSettingsFile() {
  const QString path = Host::current().setting(QStringLiteral("Page.SettingsFile")).toString();
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  if (slash < 0) {
    txtPageSettings->setText(path);
  } else {
    txtPageSettings->setText(path.mid(slash + 1));
    txtPageSettingsPath->setText(path.left(slash));
  }
  const bool exists = !path.isEmpty() && QFileInfo(path).isFile();
  lblFileExists->setText(exists ? QStringLiteral("YES") : QStringLiteral("NO"));
  lblFileExists->setStyleSheet(exists ? QStringLiteral("color: blue") : QStringLiteral("color: red"));
}

void frmPageDlg::cmdPageSettings_Click() {
  if (!context_.pickFile) return;
  Host &h = Host::current();
  const QString chosen = context_.pickFile(this, QString(), kPageFilePattern, h.setting(QStringLiteral("Page.SettingsFile")).toString(), false);
  if (chosen.isEmpty() || !QFileInfo(chosen).isFile()) return;
  h.setSetting(QStringLiteral("Page.SettingsFile"), chosen);
  ShowSettingsFile();
  LoadSettingsFile();
}

void frmPageDlg::LoadSettingsFile() {
  const QString path = Host::current().setting(QStringLiteral("Page.SettingsFile")).toString();
  if (path.isEmpty() || !QFileInfo(path).isFile()) {
    msgBox(QStringLiteral("Cannot locate the following program/file:\r\n\r\n") + QDir::toNativeSeparators(path),
           mb::OkOnly | mb::Exclamation);
    return;
  }
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    msgBox(QStringLiteral("Can't open file: ") + QDir::toNativeSeparators(path), mb::OkOnly | mb::Exclamation);
    return;
  }
  const PageSettingsFile file = parsePageSettingsFile(f.read(1 << 16));
  if (!file.refused.isEmpty()) {
    QStringList lines;
    for (int n : file.refused) lines << QString::number(n);
    msgBox(QStringLiteral("The page settings file holds values that cannot be used (value ") + lines.join(QStringLiteral(", ")) +
               QStringLiteral("):\r\n\r\n") + QDir::toNativeSeparators(path) + QStringLiteral("\r\n\r\nThe page is left as it was."),
           mb::OkOnly | mb::Exclamation);
    return;
  }
  // A file that names its unit is read in it (the unit shown follows); one
  // that does not is read in the unit shown.
  if (file.unit != 0 && file.unit != MeasurementUnit) setUnit(file.unit);
  for (int i = 0; i < file.values.size(); ++i) box(i)->setText(file.values[i]);
  if (ApplyPageSettings()) ShowMeasurements();
}

void frmPageDlg::cmdSaveSettings_Click() {
  if (!context_.pickFile) return;
  Host &h = Host::current();
  const QString chosen = context_.pickFile(this, QStringLiteral("Save Page Settings to disk"), kPageFilePattern,
                                           h.setting(QStringLiteral("Page.SettingsFile")).toString(), true);
  if (chosen.isEmpty()) return;
  h.setSetting(QStringLiteral("Page.SettingsFile"), chosen);
  QStringList texts;
  for (int i = 0; i < 7; ++i) texts << box(i)->text();
  QString error;
  if (!writeWholeFile(chosen, pageSettingsFileBytes(texts, MeasurementUnit), &error))
    msgBox(QStringLiteral("Cannot save this file :\r\n\r\n") + QDir::toNativeSeparators(chosen) + QStringLiteral("\r\n\r\n") + error,
           mb::OkOnly | mb::Critical);
  ShowSettingsFile();
}

void frmPageDlg::cmdNarrow_Click() {
  TextControl *c = context_.target;
  // The page stops short of nothing.
  if (!c || c->pageWidth() - kPageNarrowerStep <= 0) return;
  c->setPageWidth(c->pageWidth() - kPageNarrowerStep);
  // The width is saved with the text: closing it must ask first.
  if (context_.markAltered) context_.markAltered();
}

void frmPageDlg::cmdWider_Click() {
  TextControl *c = context_.target;
  if (!c) return;
  c->setPageWidth(c->pageWidth() + kPageNarrowerStep);
  if (context_.markAltered) context_.markAltered();
}

void frmPageDlg::cmdLeftMarginNarrow_Click() {
  if (context_.shiftText) context_.shiftText(0);
}

void frmPageDlg::cmdLeftMarginWiden_Click() {
  if (context_.shiftText) context_.shiftText(1);
}

bool frmPageDlg::eventFilter(QObject *watched, QEvent *event) {
  if (watched == cboPaperSize && event->type() == QEvent::KeyPress &&
      keyCodeOf(*static_cast<QKeyEvent *>(event)).key == vk::Escape) {
    close();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh
