#pragma once

#include "exercises/frame/pagedescription.h"

#include <QPixmap>
#include <QWidget>

#include <functional>
#include <memory>

namespace kazgram {

struct CatalogueEntry;

// Where the sheet's writing area ends on the right: the ruling stops there.
constexpr int kSheetWritingRight = 821;

// Paints a page's sheet: the paper, the topic note with the topic name and the
// exercise number, the page number, the instruction with its translation and
// the page's own art (prompts, lines, brackets, tables, drawings).
void paintPageSheet(QPainter &p, const PageDescription &desc, const CatalogueEntry *entry);

// The full-page background picture of an exercise page. Its mouse moves (or,
// on one page, the pointer leaving it) run the page's background refresh.
class PageBackground : public QWidget
{
    Q_OBJECT
public:
    PageBackground(std::shared_ptr<const PageDescription> desc, const CatalogueEntry *entry, QWidget *parent);
    ~PageBackground() override;

signals:
    void pointed();
    void left();
    void clicked();

protected:
    void paintEvent(QPaintEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void leaveEvent(QEvent *e) override;

private:
    std::shared_ptr<const PageDescription> m_desc;
    const CatalogueEntry *m_entry;
};

} // namespace kazgram
