// SPDX-FileCopyrightText: The Quellor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "app/export/panel_export.h"
#include "app/window/form1.h"
#include "app/window/plot_panel.h"
#include "window/control_table.h"
#include "window/view_screens.h"

// Taking the figures and the numbers away: the menus of the panels and of the window.
namespace quellor {

namespace {

// Asks for a file name through the standard save dialog, offering one filter per format. It
// returns an empty string when the user cancels.
QString askSaveFileName(QWidget* parent, const QString& suggested) {
  QString filter;
  QString name = QFileDialog::getSaveFileName(
      parent, Form1::tr("Save picture as"), suggested,
      Form1::tr("PNG image (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)"), &filter);
  // When the typed name has no known extension, the chosen filter decides it: for example "plot"
  // with the SVG filter becomes "plot.svg". "plot.PDF" is kept as typed, since the extension check
  // ignores case.
  if (!name.isEmpty() && !pictureFormatOf(name)) {
    // No known extension typed: the one of the chosen filter.
    name += filter.contains(QStringLiteral("*.svg"))   ? QStringLiteral(".svg")
            : filter.contains(QStringLiteral("*.pdf")) ? QStringLiteral(".pdf")
                                                       : QStringLiteral(".png");
  }
  return name;
}

}  // namespace

// The chooser replaces the save dialog: it gets the suggested name (stem + ".png") and returns the
// chosen one, or an empty string to cancel.
void Form1::setSaveFileChooser(SaveFileChooser chooser) {
  saveFileChooser_ = std::move(chooser);
}

// The setup function replaces the print dialog: it gets the printer to configure and returns
// whether printing should go on.
void Form1::setPrintSetup(PrintSetup setup) {
  printSetup_ = std::move(setup);
}

// Panels of panelOrder() that exist and are visible within this window, in that order. A design
// name with no plot panel is skipped.
std::vector<PlotPanel*> Form1::shownPanels() const {
  std::vector<PlotPanel*> shown;
  for (const ControlDesign* design : panelOrder()) {
    PlotPanel* panel = controls_.plotPanel(QString::fromLatin1(design->name));
    if (panel != nullptr && panel->isVisibleTo(this)) {
      shown.push_back(panel);
    }
  }
  return shown;
}

// Builds the four-action export menu, parented to this window; the caller runs and deletes it.
// picture is called afresh each time an action fires, but values only once, here.
QMenu* Form1::exportMenu(const std::function<Picture()>& picture, const QString& stem,
                         const std::function<std::vector<const ValueTable*>()>& values) {
  auto* menu = new QMenu(this);
  connect(menu->addAction(tr("Copy picture")), &QAction::triggered, this, [picture] {
    // As the screen shows it, and as vector art for the programs that take it.
    const Picture copied = picture();
    auto* mime = new QMimeData;
    mime->setImageData(copied.shownPixels ? copied.shownPixels() : copied.pixels());
    if (const auto svg = encodePicture(copied, PictureFormat::Svg)) {
      mime->setData(QStringLiteral("image/svg+xml"), *svg);
    }
    // The clipboard takes ownership of the MIME data.
    QApplication::clipboard()->setMimeData(mime);
  });
  connect(
      menu->addAction(tr("Save picture as\u2026")), &QAction::triggered, this,
      [this, picture, stem] {
        const QString name = saveFileChooser_ ? saveFileChooser_(stem + QStringLiteral(".png"))
                                              : askSaveFileName(this, stem + ".png");
        if (name.isEmpty()) {
          return;
        }
        // The name is passed as the system's bytes. A failure is shown as the message savePicture
        // built.
        if (const auto failure = savePicture(QFile::encodeName(name).toStdString(), picture())) {
          prompt_->ask(*failure, tr("Save picture as").toStdString(), PromptIcon::Critical,
                       PromptButtons::Ok);
        }
      });
  connect(menu->addAction(tr("Print\u2026")), &QAction::triggered, this, [this, picture, stem] {
    QPrinter printer(QPrinter::HighResolution);
    // The dialog proposes a file of this name when printing to a file, as Save does.
    printer.setDocName(stem + QStringLiteral(".pdf"));
    // The setup hook, when set, replaces the modal print dialog.
    const bool chosen = printSetup_ ? printSetup_(printer) : [&] {
      QPrintDialog dialog(&printer, this);
      return dialog.exec() == QDialog::Accepted;
    }();
    if (!chosen) {
      return;
    }
    // Printing to a PDF file replaces that file as safely as a save does.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
      if (const auto failure = printPictureToFile(
              printer, QFile::encodeName(printer.outputFileName()).toStdString(), picture())) {
        prompt_->ask(*failure, tr("Print").toStdString(), PromptIcon::Critical, PromptButtons::Ok);
      }
    } else if (!printPicture(printer, picture())) {
      prompt_->ask(tr("The printer could not start.").toStdString(), tr("Print").toStdString(),
                   PromptIcon::Critical, PromptButtons::Ok);
    }
  });
  QAction* copyValues = menu->addAction(tr("Copy values"));
  // The table pointers are taken when the menu is built, and the action is disabled when there are
  // none. Triggering copies the tables' contents as they stand at that moment.
  const std::vector<const ValueTable*> tables = values();
  copyValues->setEnabled(!tables.empty());
  connect(copyValues, &QAction::triggered, this, [tables] {
    std::string text;
    std::string html;
    for (const ValueTable* table : tables) {
      // A newline separates one table's TSV from the next; the HTML tables are joined with no
      // separator.
      if (!text.empty()) {
        text += '\n';
      }
      text += valueTableTsv(*table);
      html += valueTableHtml(*table);
    }
    auto* mime = new QMimeData;
    mime->setText(QString::fromStdString(text));
    mime->setHtml(QString::fromStdString(html));
    QApplication::clipboard()->setMimeData(mime);
  });
  return menu;
}

QMenu* Form1::panelMenu(PlotPanel* panel) {
  const PanelFacts& facts = panel->list().facts();
  // Example: with no file stem, panel "Picture1" suggests "quellor-Picture1.png".
  const QString stem = facts.fileStem.empty() ? QStringLiteral("quellor-") + panel->objectName()
                                              : QString::fromStdString(facts.fileStem);
  return exportMenu([panel] { return panelPicture(*panel); }, stem,
                    [panel]() -> std::vector<const ValueTable*> {
                      // A panel with an empty value table offers nothing to copy, so Copy values
                      // is disabled.
                      if (panel->list().facts().values.empty()) {
                        return {};
                      }
                      return {&panel->list().facts().values};
                    });
}

QMenu* Form1::windowMenu() {
  QString stem = QStringLiteral("quellor");
  // The first shown panel that has a file stem names the file; otherwise it is "quellor".
  for (PlotPanel* panel : shownPanels()) {
    if (!panel->list().facts().fileStem.empty()) {
      stem = QString::fromStdString(panel->list().facts().fileStem);
      break;
    }
  }
  return exportMenu(
      [this] {
        // What the screen shows, as it shows it.
        Picture picture = screenPicture(*this);
        // The description joins the descriptions of the shown panels, one per line, and skips the
        // empty ones.
        picture.title = QStringLiteral("Quellor");
        for (PlotPanel* panel : shownPanels()) {
          if (!panel->list().facts().description.empty()) {
            picture.description +=
                QString::fromStdString(panel->list().facts().description) + QStringLiteral("\n");
          }
        }
        return picture;
      },
      stem,
      [this] {
        // Non-empty value tables of the shown panels, in panel order.
        std::vector<const ValueTable*> tables;
        for (PlotPanel* panel : shownPanels()) {
          if (!panel->list().facts().values.empty()) {
            tables.push_back(&panel->list().facts().values);
          }
        }
        return tables;
      });
}

void Form1::connectPanelMenus() {
  for (PlotPanel* panel : controls_.panels()) {
    connect(panel, &PlotPanel::menuRequested, this, [this, panel](QPoint at) {
      QMenu* menu = panelMenu(panel);
      // at goes to exec unchanged, so menuRequested must carry a global position. The menu is
      // deleted once exec returns.
      menu->exec(at);
      menu->deleteLater();
    });
  }
}

void Form1::connectExportMenus() {
  // With this policy the canvas emits customContextMenuRequested with a position in its own
  // coordinates, which is mapped to global coordinates for exec.
  canvas_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(canvas_, &QWidget::customContextMenuRequested, this, [this](QPoint at) {
    QMenu* menu = windowMenu();
    menu->exec(canvas_->mapToGlobal(at));
    menu->deleteLater();
  });
}

}  // namespace quellor
