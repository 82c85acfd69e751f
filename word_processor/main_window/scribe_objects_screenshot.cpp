// The pictures of the images and objects window on a text with two
// pictures, the form fields dialog and the e-mail hyperlink list.

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include "common/platform/widgets/text_control.h"
#include "common/testing/screenshot.h"
#include "word_processor/annotations/email_link.h"
#include "word_processor/annotations/form_fields_window.h"
#include "word_processor/annotations/images_objects_window.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

class ScribeObjectsPicture : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmImagesObjects::setRunner({});
    frmFormFields::setRunner({});
    frmHyperlink::setRunner({});
    ScribeTest::TearDown();
  }
};

TEST_F(ScribeObjectsPicture, TheImagesWindowTheFormFieldsDialogAndTheHyperlinkList) {
  start(writeFile(QStringLiteral("harbour.txt"), "The boats came in at dawn.\r\nNets were mended on the quay.\r\n"));
  main->resize(1280, 720);
  main->show();
  TextControl *t = active()->TXTextControl1;
  QImage image(40, 30, QImage::Format_RGB32);
  image.fill(QColor(40, 90, 160));
  const QString png = path(QStringLiteral("boat.png"));
  image.save(png);
  t->objectInsertAsChar(png, 4);
  t->objectInsertAsChar(png, 30);
  auto keep = [](const char *file) {
    return [file](QDialog &d) {
      d.show();
      QApplication::processEvents();
      vh::test::keepPicture(d, QLatin1String(file));
      d.reject();
    };
  };
  frmImagesObjects::setRunner([keep](frmImagesObjects &w) { keep("vh_scribe-images-objects.png")(w); });
  main->action(QStringLiteral("mnuInsert_ImagesObjects"))->trigger();
  frmFormFields::setRunner([keep](frmFormFields &w) { keep("vh_scribe-form-fields.png")(w); });
  main->action(QStringLiteral("mnuEdit_FormFields"))->trigger();
  G().settings.set(1130, writeFile(QStringLiteral("links.lst"),
                                   "https://harbour.example/boats\r\nThe boats\r\n;\r\n"
                                   "https://harbour.example/quay\r\nThe quay\r\n;\r\n"));
  frmHyperlink::setRunner([keep](frmHyperlink &w) { keep("vh_scribe-email-hyperlinks.png")(w); });
  main->action(QStringLiteral("mnuInsert_Hyperlink"))->trigger();
}

}  // namespace
}  // namespace vh::scribe
