#include "file_manager/previews/image_alter_size.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QColorSpace>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QTimer>
#include <QTransform>
#include <QVBoxLayout>
#include <cmath>

#include "common/core/file_helpers.h"
#include "common/core/launcher.h"
#include "common/core/text_helpers.h"
#include "common/core/window_placement.h"
#include "common/platform/documents/image_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/system/wildcard.h"
#include "file_manager/core/shelver_settings.h"
#include "file_manager/main_window/shelver_picker.h"
#include "file_manager/main_window/shelver_window.h"
#include "file_manager/previews/image_processor.h"
#include "file_manager/previews/image_windows.h"

namespace vh::shelver {

namespace {
constexpr int kAddition = 287, kUseAddition = 288, kExtensionIndex = 371, kPercentIndex = 372, kQualityIndex = 373,
              kSizeMode = 374, kKeepExtension = 419;
const int kPercentages[] = {25, 38, 50, 62, 75, 88, 100, 125, 150, 200};
const QSize kStandardSizes[] = {{640, 480},   {800, 600},   {1024, 768},  {1280, 1024}, {1600, 1200},
                                {1800, 1440}, {2048, 1536}, {2560, 2048}, {3200, 2400}};
QString resizePattern() { return QStringLiteral("*.jpg;*.jpeg;*.bmp;*.gif;*.tif;*.png;*.ico;*.wmf"); }
int listPosition(qint64 stored, int count, int fallback) {
  return stored >= 0 && stored < count ? int(stored) : fallback;
}
// The JPEG quality is kept as a percentage, shared with the other windows
// that save a JPEG; this list runs from 20% to 100% in steps of ten, and a
// quality below it takes its first entry.  No quality kept: 80%.
int qualityRow(qint64 percent) {
  if (percent < 10 || percent > 100) return 6;
  return int(std::clamp<qint64>((percent + 5) / 10 - 2, 0, 8));
}
int qualityOfRow(int row) { return row < 0 ? 80 : (row + 2) * 10; }
// The pixels turned and mirrored as the file's orientation asks, as a
// viewer shows them: mirrored first, then turned.
QImage resizedUpright(const QImage &image, QImageIOHandler::Transformations orientation) {
  if (orientation == QImageIOHandler::TransformationNone) return image;
  if (orientation == QImageIOHandler::TransformationRotate270) return image.transformed(QTransform().rotate(270));
  QImage out = image.mirrored(orientation & QImageIOHandler::TransformationMirror,
                              orientation & QImageIOHandler::TransformationFlip);
  if (orientation & QImageIOHandler::TransformationRotate90) out = out.transformed(QTransform().rotate(90));
  return out;
}
}  // namespace

QString resizeOutputName(const QString &sourceName, const QString &addition, bool useAddition, bool keep,
                         const QString &extension) {
  QString name = sourceName;
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  if (useAddition && !addition.trimmed().isEmpty())
    name = dot < 0 ? QString(name + addition) : QString(name.left(dot) + addition + name.mid(dot));
  if (!keep) {
    const qsizetype d = name.lastIndexOf(QLatin1Char('.'));
    name = (d < 0 ? name : name.left(d)) + QLatin1Char('.') + extension.toLower();
  }
  // The file name part: an addition holding a "/" names no folder, so
  // every output stays in the folder chosen for it.
  return name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
}

QSize percentSize(QSize size, int percent) {
  if (percent == 100) return size;
  // A side of a few pixels rounds to nothing at a small share; it keeps
  // one pixel, so a small picture is written small instead of ending the
  // run as a file that cannot be written.
  const auto side = [percent](int pixels) {
    return pixels <= 0 ? 0 : std::max(1, int(std::lround(pixels * percent / 100.0)));
  };
  return {side(size.width()), side(size.height())};
}

bool resizeFitsMemory(QSize size) {
  return double(size.width()) * size.height() * 4 <= double(kImageAllocationLimitMb) * 1024 * 1024;
}

QString resizeTooLargeText(QSize size) {
  return QStringLiteral("A picture of ") + QString::number(size.width()) + QStringLiteral(" x ") +
         QString::number(size.height()) + QStringLiteral(" pixels would need more than ") +
         QString::number(kImageAllocationLimitMb) + QStringLiteral(" MB of memory.");
}

int otherSide(int typed, QSize reference, bool typedIsHeight) {
  if (reference.width() <= 0 || reference.height() <= 0) return 0;
  const int larger = std::max(reference.width(), reference.height()), smaller = std::min(reference.width(), reference.height());
  // The exact ratio: rounded to a whole percentage it would turn 600 typed
  // against 1600 x 1200 into 798.
  const double r = double(larger) / smaller * 100;
  const bool wide = reference.width() > reference.height();
  // Typed height: wide gives height x R; typed width: wide gives width / R.
  const bool multiply = typedIsHeight == wide;
  return int(std::lround(multiply ? typed * r / 100 : typed / r * 100));
}

bool resizeImageFile(const QString &source, const QString &target, int percent, QSize fixed, int quality,
                     QString *error, bool *unreadable, bool *sizeRefused) {
  if (unreadable) *unreadable = false;
  if (sizeRefused) *sizeRefused = false;
  const QString format = imageWriterFormat(target);
  if (format.isEmpty()) {
    if (error) *error = QStringLiteral("Pictures of this kind cannot be written.");
    return false;
  }
  const ImageHeader header = readImageHeader(source);
  if (!header.readable || header.tooLarge) {
    if (error) *error = header.error;
    if (unreadable) *unreadable = true;
    return false;
  }
  // A photo keeps its camera's block (its date, place and orientation,
  // which still applies: the pixels are as stored), its captions and
  // keywords, its colour profile and its comments.
  const bool jpeg = format.compare(QLatin1String("jpeg"), Qt::CaseInsensitive) == 0;
  const JpegHeaderParts parts = jpeg ? jpegHeaderParts(source) : JpegHeaderParts();
  // Where no Exif block goes along (another format, or a JPEG made from a
  // TIFF), the orientation is gone: the pixels are turned upright, or a
  // photo taken upright would come out lying on its side.
  const QImageIOHandler::Transformations orientation =
      parts.exif.isEmpty() ? QImageReader(source).transformation() : QImageIOHandler::TransformationNone;
  QSize size = fixed.isValid() && !fixed.isEmpty() ? fixed : percentSize(header.size, percent);
  // Pixels turned a quarter afterwards are resized to the size asked lying
  // on their side, so the file written has exactly the width and height
  // asked.
  if (fixed.isValid() && !fixed.isEmpty() && (orientation & QImageIOHandler::TransformationRotate90)) size.transpose();
  if (size.isEmpty()) {
    if (error) *error = QStringLiteral("The new size has no pixels.");
    if (sizeRefused) *sizeRefused = true;
    return false;
  }
  // Measured before anything is decoded or scaled: a size far beyond the
  // picture would fill the memory.
  if (!resizeFitsMemory(size)) {
    if (error) *error = resizeTooLargeText(size);
    if (sizeRefused) *sizeRefused = true;
    return false;
  }
  // Read no larger than needed (JPEG decodes a smaller picture many times
  // faster), then brought to the exact size.
  std::optional<QImage> image = decodeImage(source, size, error);
  if (!image) {
    if (unreadable) *unreadable = true;
    return false;
  }
  if (image->size() != size) *image = image->scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  *image = resizedUpright(*image, orientation);
  // A JPEG or BMP keeps no see-through pixels: they are written as the
  // list's thumbnails show them, over white, not as the colour each
  // happens to carry (black, mostly).
  if (jpeg || format == QLatin1String("bmp")) *image = opaqueOver(*image, Qt::white);
  // A grey picture stays 8-bit grey, any other becomes 24-bit colour.
  if (jpeg) {
    const QByteArray segments = parts.segments(false, image->colorSpace().isValid());
    return header.greyscale ? saveGreyJpegWhole(*image, target, std::clamp(quality, 1, 100), error, segments)
                            : saveJpegWhole(*image, target, std::clamp(quality, 1, 100), error, segments);
  }
  return saveImageWhole(*image, target, error);
}

frmImageAlterSize::frmImageAlterSize(ShelverSettings &settings, const QString &folder, Services services, QWidget *parent)
    : QDialog(parent), settings_(settings), folder_(folder), outputFolder_(folder), services_(std::move(services)) {
  setObjectName(QStringLiteral("frmImageAlterSize"));
  setWindowTitle(captionFor(services_.imageWindowSize));
  setSizeGripEnabled(true);
  lstImageFiles = objectNamed(new QTreeWidget(this), "lstImageFiles");
  lstImageFiles->setHeaderLabels({QStringLiteral("Image file"), QStringLiteral("Width"), QStringLiteral("Height")});
  lstImageFiles->setRootIsDecorated(false);
  lstImageFiles->setSortingEnabled(false);
  lstImageFiles->installEventFilter(this);
  txtFileDetails = objectNamed(new QLineEdit(this), "txtFileDetails");
  ImageKitThumb1 = objectNamed(new QListWidget(this), "ImageKitThumb1");
  ImageKitThumb1->setViewMode(QListView::IconMode);
  ImageKitThumb1->setIconSize(QSize(96, 96));
  ImageKitThumb1->setMovement(QListView::Static);
  ImageKitThumb1->setResizeMode(QListView::Adjust);
  ImageKitThumb1->setWrapping(true);
  ImageKitThumb1->setMinimumHeight(120);
  ImageKitThumb1->setGridSize(QSize(108, 116));
  txtFileDetails->setReadOnly(true);
  auto *frame = new QGroupBox(this);
  frame->setObjectName(QStringLiteral("frameSaveFile"));
  txtCurrentFolder = objectNamed(new QLineEdit(folder, frame), "txtCurrentFolder");
  txtCurrentFolder->setReadOnly(true);
  lstExtensions = objectNamed(new QListWidget(frame), "lstExtensions");
  lstExtensions->addItems({QStringLiteral("JPG"), QStringLiteral("PNG"), QStringLiteral("GIF"), QStringLiteral("BMP")});
  chkNoChangeOfExtension = objectNamed(new QCheckBox(QStringLiteral("No change"), frame), "chkNoChangeOfExtension");
  lstJPEGQuality = objectNamed(new QListWidget(frame), "lstJPEGQuality");
  for (int q = 20; q <= 100; q += 10) lstJPEGQuality->addItem(QString::number(q) + QLatin1Char('%'));
  optSizeType1 = objectNamed(new QRadioButton(QStringLiteral("Percent"), frame), "optSizeType1");
  optSizeType2 = objectNamed(new QRadioButton(QStringLiteral("Fixed size"), frame), "optSizeType2");
  optSizeType3 = objectNamed(new QRadioButton(QStringLiteral("Manual value"), frame), "optSizeType3");
  lstPercentageSize = objectNamed(new QListWidget(frame), "lstPercentageSize");
  for (int p : kPercentages) lstPercentageSize->addItem(QString::number(p) + QLatin1Char('%'));
  lstImageSizes = objectNamed(new QListWidget(frame), "lstImageSizes");
  for (const QSize &s : kStandardSizes)
    lstImageSizes->addItem(QString::number(s.width()) + QStringLiteral(" x ") + QString::number(s.height()));
  txtWidth = objectNamed(new QLineEdit(frame), "txtWidth");
  txtHeight = objectNamed(new QLineEdit(frame), "txtHeight");
  chkUseAdditionToFileName = objectNamed(new QCheckBox(QStringLiteral("Use addition on saving"), frame), "chkUseAdditionToFileName");
  txtAdditionToFileName = objectNamed(new QLineEdit(frame), "txtAdditionToFileName");
  cmdSave = objectNamed(new QPushButton(QStringLiteral("&Save images with altered sizes"), this), "cmdSave");
  cmdSelectAll = objectNamed(new QPushButton(QStringLiteral("Select all"), this), "cmdSelectAll");
  cmdDeselectAll = objectNamed(new QPushButton(QStringLiteral("Deselect all"), this), "cmdDeselectAll");
  cmdFolderForSave = objectNamed(new QPushButton(QStringLiteral("&Folder for images"), this), "cmdFolderForSave");
  // The menu has "&View selected image" and "E&xit": the buttons take
  // other keys.
  cmdViewImage = objectNamed(new QPushButton(QStringLiteral("View selected &image"), this), "cmdViewImage");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  for (QPushButton *b : {cmdSave, cmdSelectAll, cmdDeselectAll, cmdFolderForSave, cmdViewImage, cmdCancel})
    b->setAutoDefault(false);

  // The four lists as wide as their entries; the file list takes the room.
  for (QListWidget *l : {lstExtensions, lstJPEGQuality, lstPercentageSize, lstImageSizes}) {
    l->setMaximumWidth(l == lstImageSizes ? 120 : 80);
    l->setMinimumHeight(110);
  }
  lstImageFiles->setMinimumWidth(360);
  auto *grid = new QGridLayout(frame);
  grid->addWidget(new QLabel(QStringLiteral("Folder to save images to"), frame), 0, 0, 1, 4);
  grid->addWidget(txtCurrentFolder, 1, 0, 1, 4);
  grid->addWidget(new QLabel(QStringLiteral("Extension"), frame), 2, 0);
  grid->addWidget(new QLabel(QStringLiteral("JPG quality"), frame), 2, 1);
  grid->addWidget(new QLabel(QStringLiteral("Percent"), frame), 2, 2);
  grid->addWidget(new QLabel(QStringLiteral("Standard sizes"), frame), 2, 3);
  grid->addWidget(lstExtensions, 3, 0);
  grid->addWidget(lstJPEGQuality, 3, 1);
  grid->addWidget(lstPercentageSize, 3, 2);
  grid->addWidget(lstImageSizes, 3, 3);
  grid->addWidget(chkNoChangeOfExtension, 4, 0);
  auto *alter = new QHBoxLayout;
  alter->addWidget(new QLabel(QStringLiteral("Alter by:"), frame));
  for (QRadioButton *o : {optSizeType1, optSizeType2, optSizeType3}) alter->addWidget(o);
  grid->addLayout(alter, 5, 0, 1, 4);
  auto *sizes = new QHBoxLayout;
  sizes->addWidget(new QLabel(QStringLiteral("Width"), frame));
  sizes->addWidget(txtWidth);
  sizes->addWidget(new QLabel(QStringLiteral("Height"), frame));
  sizes->addWidget(txtHeight);
  grid->addLayout(sizes, 6, 0, 1, 4);
  grid->addWidget(new QLabel(QStringLiteral("Addition to names on saving several files"), frame), 7, 0, 1, 4);
  grid->addWidget(txtAdditionToFileName, 8, 0, 1, 2);
  grid->addWidget(chkUseAdditionToFileName, 8, 2, 1, 2);
  auto *left = new QVBoxLayout;
  left->addWidget(lstImageFiles, 1);
  left->addWidget(txtFileDetails);
  auto *right = new QVBoxLayout;
  right->addWidget(frame);
  auto *buttons = new QGridLayout;
  buttons->addWidget(cmdSave, 0, 0, 1, 2);
  buttons->addWidget(cmdSelectAll, 1, 0);
  buttons->addWidget(cmdDeselectAll, 1, 1);
  buttons->addWidget(cmdFolderForSave, 2, 0);
  buttons->addWidget(cmdViewImage, 2, 1);
  buttons->addWidget(cmdCancel, 3, 1);
  right->addLayout(buttons);
  right->addWidget(ImageKitThumb1, 1);
  menuBar = objectNamed(new QMenuBar(this), "menuBar");
  mnuViewImage = menuBar->addAction(QStringLiteral("&View selected image"));
  mnuSelectAll = menuBar->addAction(QStringLiteral("Select all"));
  mnuDeselectAll = menuBar->addAction(QStringLiteral("Deselect all"));
  mnuExit = menuBar->addAction(QStringLiteral("E&xit"));
  auto *layout = new QHBoxLayout(this);
  layout->setMenuBar(menuBar);
  layout->addLayout(left, 3);
  layout->addLayout(right, 2);
  txtAdditionToFileName->installEventFilter(this);

  txtAdditionToFileName->setText(settings_.text(kAddition));
  chkUseAdditionToFileName->setChecked(settings_.number(kUseAddition) == 1);
  chkNoChangeOfExtension->setChecked(settings_.number(kKeepExtension) == 1);
  lstExtensions->setCurrentRow(listPosition(settings_.number(kExtensionIndex), 4, 0));
  lstImageSizes->setCurrentRow(0);
  lstJPEGQuality->setCurrentRow(qualityRow(settings_.number(kQualityIndex)));
  const qint64 mode = settings_.number(kSizeMode);
  (mode == 2 ? optSizeType2 : mode == 3 ? optSizeType3 : optSizeType1)->setChecked(true);

  connect(lstPercentageSize, &QListWidget::currentRowChanged, this, [this] { percentageClicked(); });
  connect(lstImageSizes, &QListWidget::currentRowChanged, this, [this] { standardSizeClicked(); });
  connect(lstImageSizes, &QListWidget::itemClicked, this, [this] { standardSizeClicked(); });
  connect(lstPercentageSize, &QListWidget::itemClicked, this, [this] { percentageClicked(); });
  connect(txtHeight, &QLineEdit::textEdited, this, [this] { heightTyped(); });
  connect(txtWidth, &QLineEdit::textEdited, this, [this] { widthTyped(); });
  connect(txtAdditionToFileName, &QLineEdit::textChanged, this, [this](const QString &t) { settings_.set(kAddition, t); });
  connect(chkUseAdditionToFileName, &QCheckBox::toggled, this, [this](bool on) { settings_.set(kUseAddition, on ? 1 : 0); });
  connect(chkNoChangeOfExtension, &QCheckBox::toggled, this, [this](bool on) { settings_.set(kKeepExtension, on ? 1 : 0); });
  connect(cmdSelectAll, &QPushButton::clicked, this, [this] { CheckAll(true); });
  connect(cmdDeselectAll, &QPushButton::clicked, this, [this] { CheckAll(false); });
  connect(mnuSelectAll, &QAction::triggered, this, [this] { CheckAll(true); });
  connect(mnuDeselectAll, &QAction::triggered, this, [this] { CheckAll(false); });
  connect(mnuExit, &QAction::triggered, this, [this] { done(QDialog::Rejected); });
  connect(cmdSave, &QPushButton::clicked, this, &frmImageAlterSize::SaveImages);
  connect(cmdCancel, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
  connect(cmdFolderForSave, &QPushButton::clicked, this, [this] {
    const QString chosen = services_.pickFolder ? services_.pickFolder(outputFolder_) : QString();
    if (!chosen.isEmpty()) setOutputFolder(chosen);
  });
  const auto view = [this] {
    QTreeWidgetItem *item = lstImageFiles->currentItem();
    if (item && services_.viewImage) services_.viewImage(QDir(folder_).filePath(item->text(0)));
  };
  connect(cmdViewImage, &QPushButton::clicked, this, view);
  connect(mnuViewImage, &QAction::triggered, this, view);
  connect(lstImageFiles, &QTreeWidget::itemDoubleClicked, this, view);
  connect(ImageKitThumb1, &QListWidget::itemClicked, this, [this](QListWidgetItem *thumb) {
    const QList<QTreeWidgetItem *> found = lstImageFiles->findItems(thumb->data(Qt::UserRole).toString(), Qt::MatchExactly);
    if (!found.isEmpty()) lstImageFiles->setCurrentItem(found.first());
  });
  connect(ImageKitThumb1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *thumb) {
    if (services_.viewImage) services_.viewImage(QDir(folder_).filePath(thumb->data(Qt::UserRole).toString()));
  });
  connect(lstImageFiles, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
    if (!item) return;
    for (int i = 0; i < ImageKitThumb1->count(); ++i)
      if (ImageKitThumb1->item(i)->data(Qt::UserRole).toString() == item->text(0)) {
        const QSignalBlocker quiet(ImageKitThumb1);
        ImageKitThumb1->setCurrentRow(i);
      }
    const QFileInfo info(QDir(folder_).filePath(item->text(0)));
    txtFileDetails->setText(QStringLiteral("Size: ") + groupedNumber(info.size()) + QStringLiteral(" bytes;  Altered: ") +
                            info.lastModified().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
    // A fixed or typed size is what the run writes: choosing or checking a
    // file leaves it.  A typed size keeps the chosen file's shape from here
    // on; only by percent do the boxes follow the file.
    if (optSizeType1->isChecked())
      percentageClicked();
    else if (optSizeType3->isChecked())
      reference_ = QSize(item->text(1).toInt(), item->text(2).toInt());
  });
  lstImageFiles->header()->setSectionsClickable(true);
  connect(lstImageFiles->header(), &QHeaderView::sectionClicked, this, [this](int column) {
    if (lstImageFiles->topLevelItemCount() < 2) return;
    const Qt::SortOrder order = lstImageFiles->header()->sortIndicatorSection() == column &&
                                        lstImageFiles->header()->sortIndicatorOrder() == Qt::AscendingOrder
                                    ? Qt::DescendingOrder
                                    : Qt::AscendingOrder;
    lstImageFiles->sortItems(column, order);
    lstImageFiles->header()->setSortIndicator(column, order);
  });
  // Never smaller than its widgets need: below that they would overlap.
  setMinimumSize(QSize(twipsToPixels(10260), twipsToPixels(6684)).expandedTo(layout->minimumSize()));
  resize(QSize(twipsToPixels(12000), twipsToPixels(7600)).expandedTo(sizeHint()));
  // What the lists would like can be more than a small screen holds: the
  // window opens inside the work area, where its layout still fits.
  FitFormIntoWorkArea(parent, this);
  FillImageList();
  lstPercentageSize->setCurrentRow(listPosition(settings_.number(kPercentIndex), 10, 2));
  percentageClicked();
}

QString frmImageAlterSize::captionFor(QSize imageWindow) {
  return QStringLiteral("Screen Height ") + QString::number(imageWindow.height()) + QStringLiteral(",  Screen Width ") +
         QString::number(imageWindow.width()) + QStringLiteral("   (pixels)");
}

void frmImageAlterSize::setOutputFolder(const QString &folder) {
  outputFolder_ = folder;
  txtCurrentFolder->setText(folder);
}

void frmImageAlterSize::FillImageList() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  lstImageFiles->clear();
  const QStringList patterns = splitPatterns(resizePattern());
  QStringList names;
  for (const QString &n : QDir(folder_).entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase))
    if (matchesPatterns(n, patterns)) names << n;
  for (const QString &n : names) {
    auto *item = new QTreeWidgetItem(lstImageFiles, {n});
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, Qt::Unchecked);
    // The header alone: cheap, and every entry gets its size.
    const ImageHeader header = readImageHeader(QDir(folder_).filePath(n));
    item->setText(1, header.readable ? QString::number(header.size.width()) : QString());
    item->setText(2, header.readable ? QString::number(header.size.height()) : QString());
  }
  setColumnWidths();
  ImageKitThumb1->clear();
  for (int i = 0; i < names.size(); ++i) {
    auto *thumb = new QListWidgetItem(QString::number(i + 1), ImageKitThumb1);
    thumb->setData(Qt::UserRole, names.at(i));
    thumb->setToolTip(names.at(i));
  }
  if (lstImageFiles->topLevelItemCount() > 0) lstImageFiles->setCurrentItem(lstImageFiles->topLevelItem(0));
  QApplication::restoreOverrideCursor();
  // The thumbnails come after, a few at a time, so the window answers at
  // once; a new fill ends the old one.
  const int generation = ++thumbnailGeneration_;
  QTimer::singleShot(0, this, [this, generation] { fillThumbnails(0, generation); });
}

void frmImageAlterSize::fillThumbnails(int from, int generation) {
  if (generation != thumbnailGeneration_) return;
  const int end = std::min(ImageKitThumb1->count(), from + 4);
  for (int i = from; i < end; ++i) {
    QListWidgetItem *thumb = ImageKitThumb1->item(i);
    const QString path = QDir(folder_).filePath(thumb->data(Qt::UserRole).toString());
    const ImageHeader header = readImageHeader(path);
    std::optional<QImage> small = header.readable && !header.tooLarge ? decodeImage(path, QSize(96, 96)) : std::nullopt;
    if (small) thumb->setIcon(QIcon(QPixmap::fromImage(*small)));
    thumb->setData(Qt::UserRole + 1, true);
  }
  if (end < ImageKitThumb1->count()) QTimer::singleShot(0, this, [this, end, generation] { fillThumbnails(end, generation); });
}

bool frmImageAlterSize::thumbnailsDone() const {
  for (int i = 0; i < ImageKitThumb1->count(); ++i)
    if (!ImageKitThumb1->item(i)->data(Qt::UserRole + 1).toBool()) return false;
  return true;
}

void frmImageAlterSize::setColumnWidths() {
  // The name takes what the two size columns leave.
  QHeaderView *header = lstImageFiles->header();
  header->setStretchLastSection(false);
  header->setSectionResizeMode(0, QHeaderView::Stretch);
  header->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  header->setSectionResizeMode(2, QHeaderView::ResizeToContents);
}

void frmImageAlterSize::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  setColumnWidths();
}

void frmImageAlterSize::CheckAll(bool on) {
  for (int i = 0; i < lstImageFiles->topLevelItemCount(); ++i)
    lstImageFiles->topLevelItem(i)->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
}

void frmImageAlterSize::percentageClicked() {
  const int row = lstPercentageSize->currentRow();
  if (row < 0) return;
  guard_ = true;
  QTreeWidgetItem *item = lstImageFiles->currentItem();
  // With no file chosen there is no size to take a share of: an empty size
  // would show as -1 x the share.
  reference_ = item ? QSize(item->text(1).toInt(), item->text(2).toInt()) : QSize(0, 0);
  const int p = kPercentages[row];
  txtWidth->setText(QString::number(reference_.width() * p / 100.0));
  txtHeight->setText(QString::number(reference_.height() * p / 100.0));
  guard_ = false;
}

void frmImageAlterSize::standardSizeClicked() {
  const int row = lstImageSizes->currentRow();
  if (row < 0) return;
  guard_ = true;
  reference_ = kStandardSizes[row];
  txtWidth->setText(QString::number(reference_.width()));
  txtHeight->setText(QString::number(reference_.height()));
  guard_ = false;
}

void frmImageAlterSize::heightTyped() {
  if (guard_) return;
  guard_ = true;
  txtWidth->setText(QString::number(otherSide(txtHeight->text().toInt(), reference_, true)));
  guard_ = false;
}

void frmImageAlterSize::widthTyped() {
  if (guard_) return;
  guard_ = true;
  txtHeight->setText(QString::number(otherSide(txtWidth->text().toInt(), reference_, false)));
  guard_ = false;
}

std::optional<QSize> frmImageAlterSize::typedSize() {
  // A share of a picture shows its fraction ("24.32"): the whole number
  // nearest is the size; letters are no size at all.
  const auto whole = [](const QString &text, bool *ok) {
    const double value = QLocale::c().toDouble(text.trimmed(), ok);
    if (!*ok || !std::isfinite(value)) {
      *ok = false;
      return 0;
    }
    return value > 65535 ? 65536 : int(std::lround(value));
  };
  bool okW = false, okH = false;
  const int w = whole(txtWidth->text(), &okW), h = whole(txtHeight->text(), &okH);
  if (!okW || !okH || w <= 0 || h <= 0 || w > 65535 || h > 65535) {
    msgBox(QStringLiteral("Width and height must be whole numbers of pixels, 1 or more."), mb::OkOnly | mb::Exclamation,
           QString(), this);
    (okW && w > 0 ? txtHeight : txtWidth)->setFocus();
    return std::nullopt;
  }
  if (!resizeFitsMemory(QSize(w, h))) {
    msgBox(resizeTooLargeText(QSize(w, h)) + QStringLiteral("\r\n\r\nChoose a smaller width or height."),
           mb::OkOnly | mb::Exclamation, QString(), this);
    txtWidth->setFocus();
    return std::nullopt;
  }
  return QSize(w, h);
}

void frmImageAlterSize::SaveImages() {
  // A click while a run lets events through starts no second run.
  if (running_) return;
  int n = 0;
  for (int i = 0; i < lstImageFiles->topLevelItemCount(); ++i)
    if (lstImageFiles->topLevelItem(i)->checkState(0) == Qt::Checked) ++n;
  if (n == 0) {
    msgBox(QStringLiteral("No files selected to be saved!"), mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  // Sizes that are no numbers are refused before anything is asked.
  if (!optSizeType1->isChecked() && (optSizeType2->isChecked() || optSizeType3->isChecked()) && !typedSize()) return;
  int written = 0;
  if (msgBox(QStringLiteral("Save ") + QString::number(n) +
                 QStringLiteral(" selected file(s) with altered resolution now?\r\n\r\nThis step is irreversible. You are "
                                "advised to store images\t\r\nin a temporary folder first and then check on the "
                                "results.\r\n\r\nAlternatively, you can specify an addition to each filename."),
             mb::YesNo | mb::DefaultButton2 | mb::Question, QString(), this) == mb::Yes)
    written = RunResize();
  msgBox(QStringLiteral("> ") + QString::number(written) + QStringLiteral(" <  image files resized."),
         mb::OkOnly | mb::Information, QString(), this);
}

int frmImageAlterSize::RunResize() {
  int n = 0;
  for (int i = 0; i < lstImageFiles->topLevelItemCount(); ++i)
    if (lstImageFiles->topLevelItem(i)->checkState(0) == Qt::Checked) ++n;
  const int percentRow = lstPercentageSize->currentRow();
  const bool byPercent = optSizeType1->isChecked();
  QSize fixed;
  if (!byPercent) {
    const std::optional<QSize> typed = typedSize();
    if (!typed) return 0;
    fixed = *typed;
  }
  const int percent = percentRow >= 0 ? kPercentages[percentRow] : 100;
  // "80%" gives 80: the number before the percent sign.
  const int quality =
      lstJPEGQuality->currentItem() ? lstJPEGQuality->currentItem()->text().section(QLatin1Char('%'), 0, 0).toInt() : 80;
  const QString extension = lstExtensions->currentItem() ? lstExtensions->currentItem()->text() : QStringLiteral("JPG");
  const bool keep = chkNoChangeOfExtension->isChecked();
  const QString addition = txtAdditionToFileName->text();
  const bool useAddition = chkUseAdditionToFileName->isChecked();
  settings_.set(kAddition, addition);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  int processed = 0, written = 0;
  QStringList unwritten, unreadable, several, unsized;
  stop_ = false;
  running_ = true;
  for (int i = 0; i < lstImageFiles->topLevelItemCount() && !stop_; ++i) {
    QTreeWidgetItem *item = lstImageFiles->topLevelItem(i);
    if (item->checkState(0) != Qt::Checked || item->text(1) == QLatin1String("---")) continue;
    const QString source = QDir(folder_).filePath(item->text(0));
    const QString name = resizeOutputName(item->text(0), addition, useAddition, keep, extension);
    ++processed;
    txtFileDetails->setText(QStringLiteral("Processing [") + QString::number(processed) + QStringLiteral("] of [") +
                            QString::number(n) + QStringLiteral("] --- ") + name);
    // Esc reaches the window between two files.
    QApplication::processEvents();
    if (stop_) break;
    const QString target = QDir(outputFolder_).filePath(name);
    QString error;
    if (imageWriterFormat(target).isEmpty()) {
      // "No change" with a kind no writer knows (ICO, WMF): named, not
      // counted.
      unwritten << item->text(0);
      continue;
    }
    // Written over itself, a file of several pictures (frames, pages,
    // sizes) would keep only its first.
    // Also through a link: an output folder that is a link to the source's
    // folder reaches the source itself.
    const bool overItself = pathsReachOneFile(target, source);
    if (overItself && picturesInFile(source) > 1) {
      several << item->text(0);
      continue;
    }
    // Nor one whose data ends early: what the reader could not read of it
    // would be gone.
    if (overItself && pictureEndsEarly(source)) {
      unreadable << item->text(0) + QStringLiteral("  (its picture data ends before its end)");
      continue;
    }
    // Another file of the output's name (a picture of another kind, a copy
    // of an earlier run) is replaced only when the user says so.
    if (!overItself && QFileInfo::exists(target)) {
      QApplication::restoreOverrideCursor();
      const int answer =
          msgBox(QStringLiteral("Overwrite disk version of this file ?\r\n\r\n\"") + target +
                     QStringLiteral("\"\r\n\r\n( \"No\" = pass over this file;  \"Cancel\" = stop )"),
                 mb::YesNoCancel | mb::Question | mb::DefaultButton2, QString(), this);
      QApplication::setOverrideCursor(Qt::WaitCursor);
      if (answer == mb::Cancel) break;
      if (answer != mb::Yes) continue;
    }
    bool readFailed = false, sizeRefused = false;
    if (!resizeImageFile(source, target, percent, fixed, quality, &error, &readFailed, &sizeRefused)) {
      // A picture that cannot be read, or not at the size asked, is passed
      // over; only a file that cannot be written ends the run.
      if (readFailed) {
        unreadable << item->text(0) + QStringLiteral("  (") + error.simplified() + QLatin1Char(')');
        continue;
      }
      if (sizeRefused) {
        unsized << item->text(0) + QStringLiteral("  (") + error.simplified() + QLatin1Char(')');
        continue;
      }
      QApplication::restoreOverrideCursor();
      msgBox(QStringLiteral("Fatal error saving this file: \r\n\r\n") + name + QStringLiteral("\r\n\r\n") + error +
                 QStringLiteral("\r\n\r\nOperation will be aborted.\r\n"),
             mb::OkOnly | mb::Critical, QString(), this);
      QApplication::setOverrideCursor(Qt::WaitCursor);
      break;
    }
    ++written;
    item->setText(1, QStringLiteral("---"));
    item->setText(2, QStringLiteral("---"));
    item->setCheckState(0, Qt::Unchecked);
  }
  running_ = false;
  QApplication::restoreOverrideCursor();
  if (stop_) msgBox(QStringLiteral("Stopped by the user."), mb::OkOnly | mb::Information, QString(), this);
  if (!unwritten.isEmpty())
    msgBox(QStringLiteral("Pictures of these kinds cannot be written; they were left as they are:\r\n\r\n") +
               unwritten.join(QStringLiteral("\r\n")),
           mb::OkOnly | mb::Exclamation, QString(), this);
  if (!several.isEmpty())
    msgBox(QStringLiteral("These files hold more than one picture (frames, pages or sizes); written over themselves "
                          "they would keep only the first, so they were left as they are:\r\n\r\n") +
               several.join(QStringLiteral("\r\n")),
           mb::OkOnly | mb::Exclamation, QString(), this);
  if (!unreadable.isEmpty())
    msgBox(QStringLiteral("These pictures cannot be read; they were passed over:\r\n\r\n") +
               unreadable.join(QStringLiteral("\r\n")),
           mb::OkOnly | mb::Exclamation, QString(), this);
  if (!unsized.isEmpty())
    msgBox(QStringLiteral("These pictures cannot be written at the size asked; they were passed over:\r\n\r\n") +
               unsized.join(QStringLiteral("\r\n")),
           mb::OkOnly | mb::Exclamation, QString(), this);
  writtenTotal_ += written;
  return written;
}

void frmImageAlterSize::keyPressEvent(QKeyEvent *event) {
  // Esc during a run stops it; it does not close the window.
  if (event->key() == Qt::Key_Escape && running_) {
    stop_ = true;
    return;
  }
  QDialog::keyPressEvent(event);
}

bool frmImageAlterSize::eventFilter(QObject *watched, QEvent *event) {
  if (watched == txtAdditionToFileName && event->type() == QEvent::KeyPress) {
    auto *key = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers m = key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    // Ctrl+U: blanks to "_"; Ctrl+Shift+U: the words capitalised as well.
    if (key->key() == Qt::Key_U && (m == Qt::ControlModifier || m == (Qt::ControlModifier | Qt::ShiftModifier))) {
      QString text = txtAdditionToFileName->text();
      txtAdditionToFileName->setText(UnderscoreAndTitleCase(text, m == Qt::ControlModifier ? 0 : 1));
      return true;
    }
  }
  if (watched == lstImageFiles && event->type() == QEvent::KeyPress) {
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_A && (key->modifiers() & Qt::ControlModifier)) {
      CheckAll(!(key->modifiers() & Qt::ShiftModifier));
      return true;
    }
    if (key->key() == Qt::Key_Escape && running_) {
      stop_ = true;
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmImageAlterSize::done(int result) {
  // Closed while a run lets events through (Cancel, E&xit, the close box):
  // the run ends before its next file, as on Esc, instead of writing on
  // behind a window that is gone.
  if (running_) stop_ = true;
  settings_.set(kPercentIndex, lstPercentageSize->currentRow());
  settings_.set(kQualityIndex, qualityOfRow(lstJPEGQuality->currentRow()));
  settings_.set(kExtensionIndex, lstExtensions->currentRow());
  if (optSizeType1->isChecked()) settings_.set(kSizeMode, 1);
  if (optSizeType2->isChecked()) settings_.set(kSizeMode, 2);
  if (optSizeType3->isChecked()) settings_.set(kSizeMode, 3);
  QDialog::done(result);
}

int frmImageAlterSize::showModal(ShelverSettings &settings, const QString &folder, Services services, QWidget *parent) {
  frmImageAlterSize w(settings, folder, std::move(services), parent);
  runModal(w);
  return w.written() > 0 ? 1 : 0;
}

void installImageResizeCommand(frmFileManager &main) {
  main.commands.provide(QStringLiteral("Alter si&ze of image files"), [&main] {
    if (main.warnTreeOnly()) return;
    frmImageAlterSize::Services services;
    services.pickFolder = [&main](const QString &start) {
      return pickShelverFolder(main, QStringLiteral("Specify folder for image files"), start);
    };
    services.viewImage = [&main](const QString &file) {
      // "Always use external graphics program" (line 146) hands it over.
      if (main.settings.number(146) == 1) {
        LoadWithImageEditor(main, file);
        return;
      }
      frmImageProcessor w(main, file, false, &main);
      w.exec();
    };
    {
      // The image window as it would open (its place from lines 375 to
      // 378), loaded but not shown.
      frmImageProcessor measure(main, QString(), true, &main);
      services.imageWindowSize = measure.contentsRect().size();
    }
    if (frmImageAlterSize::showModal(main.settings, main.dirList, services, &main) == 1) main.RereadDir();
  });
}

}  // namespace vh::shelver
