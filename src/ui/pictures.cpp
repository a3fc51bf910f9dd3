/*
 * Draws each of the program's pictures as vector shapes inside a rectangle that the caller gives.
 * Control enters at Paint_Picture, which saves the painter, turns on smooth edges, hands over to
 * the function for the picture and restores the painter. Sizes are mostly fractions of the
 * rectangle, with lower limits on many pen widths so that lines stay visible in a small control.
 * The functions share no data but the painter: several leave their pen, brush or font set and
 * count on that final restore, while the flags and the arrow head, which are drawn inside other
 * pictures, undo their own changes.
 */
#include "ui/pictures.h"

#include <QLinearGradient>
#include <algorithm>
#include <cmath>
#include <QPainterPath>
#include <QPolygonF>

namespace kv::ui {

namespace {

const QColor Navy(1, 33, 105);
const QColor Flag_Red(200, 16, 46);
const QColor Finnish_Blue(0, 47, 108);
const QColor Dark_Teal(0, 92, 92);

// The flag of the United Kingdom on a 60 x 30 grid, stretched to r.
void English_Flag(QPainter& p, const QRectF& r) {
    p.save();
    p.translate(r.topLeft());
    // The scale comes after the translation, so a grid point is first stretched and then moved.
    // With r at (10, 20) and 120 x 60 in size, both factors are 2 and the grid corner (60, 30)
    // lands on (130, 80), the far corner of r.
    p.scale(r.width() / 60.0, r.height() / 30.0);
    p.fillRect(QRectF(0, 0, 60, 30), Navy);
    // The thick diagonals run through the corners and would stick out of the flag without this
    // clip. The restore at the end takes the clip away again.
    p.setClipRect(QRectF(0, 0, 60, 30));
    // Pen widths are in grid units too and grow with the flag: 6 units are 12 pixels when r is 120
    // wide.
    QPen white(Qt::white, 6);
    p.setPen(white);
    p.drawLine(QPointF(0, 0), QPointF(60, 30));
    p.drawLine(QPointF(60, 0), QPointF(0, 30));
    QPen red(Flag_Red, 2);
    p.setPen(red);
    p.drawLine(QPointF(0, 0), QPointF(60, 30));
    p.drawLine(QPointF(60, 0), QPointF(0, 30));
    p.setPen(Qt::NoPen);
    // The upright cross goes over the diagonals, white before red. White spans 25 to 35 and red 27
    // to 33, which leaves a white edge of 2 units on both sides; the horizontal bar does the same
    // with 10 to 20 and 12 to 18.
    p.fillRect(QRectF(25, 0, 10, 30), Qt::white);
    p.fillRect(QRectF(0, 10, 60, 10), Qt::white);
    p.fillRect(QRectF(27, 0, 6, 30), Flag_Red);
    p.fillRect(QRectF(0, 12, 60, 6), Flag_Red);
    p.restore();
}

// The flag of Finland on its 18 x 11 grid, stretched to r.
void Finnish_Flag(QPainter& p, const QRectF& r) {
    p.save();
    p.translate(r.topLeft());
    p.scale(r.width() / 18.0, r.height() / 11.0);
    p.fillRect(QRectF(0, 0, 18, 11), Qt::white);
    // The upright bar covers 5 to 8, leaving 5 units of white on the left and 10 on the right. The
    // level bar covers 4 to 7, leaving 4 above and 4 below.
    p.fillRect(QRectF(5, 0, 3, 11), Finnish_Blue);
    p.fillRect(QRectF(0, 4, 18, 3), Finnish_Blue);
    p.restore();
    // A hairline frame keeps the white field apart from a white window.
    p.save();
    // A pen of width 0 is one pixel wide under any scaling. The frame is drawn after the grid's
    // scale is undone, so it uses the coordinates of r itself.
    p.setPen(QPen(QColor(170, 170, 170), 0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -0.5, -0.5));
    p.restore();
}

QRectF Square_In(const QRectF& r, double margin = 0.0) {
    // The largest centred square, less the margin on each side. For r of 100 x 40 at the origin
    // and a margin of 1, the side is 38 and the square starts at (31, 1). The shorter side of r
    // must be more than twice the margin.
    const double side = std::min(r.width(), r.height()) - 2 * margin;
    return QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
}

void Round_Button(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom, double radius) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(QPen(bottom.darker(130), std::max(1.0, r.height() / 40)));
    p.setBrush(g);
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), radius, radius);
}

// An arrow from a to b with a head of size h.
void Arrow_Line(QPainter& p, QPointF a, QPointF b, double h) {
    // The shaft uses the pen the caller has set, so a caller sets its pen first; the head takes
    // its colour from the same pen.
    p.drawLine(a, b);
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    // Equal end points have no direction, and the division below would be by zero. The head is
    // then left out.
    if (len <= 0) return;
    const QPointF u = d / len, n(-u.y(), u.x());
    QPolygonF head;
    // u points along the arrow and n across it. From (0, 0) to (10, 0) with h = 10, the tip is
    // (13, 0) and the back corners are (0, 7) and (0, -7). The tip lies 0.3 h beyond b, which
    // callers must allow for.
    head << b + u * (h * 0.3) << b - u * h + n * (h * 0.7) << b - u * h - n * (h * 0.7);
    p.save();
    p.setBrush(p.pen().color());
    p.setPen(Qt::NoPen);
    p.drawPolygon(head);
    p.restore();
}

void Translate_Button(QPainter& p, const QRectF& r) {
    Round_Button(p, r, QColor(0, 150, 150), Dark_Teal, r.height() * 0.25);
    const double h = r.height();
    const double cx = r.center().x(), cy = r.center().y();
    // The arrows are limited by the height as well as the width, so a wide button does not stretch
    // them. At 200 x 40 the span is the smaller of 60 and 36, so they run from 82 to 118, between
    // flags that end at 36.8 and start at 163.2.
    const double span = std::min(r.width() * 0.30, h * 0.9);
    // Two small flags, one at each end, and arrows both ways between them.
    const QSizeF flag(h * 0.42, h * 0.29);
    English_Flag(p, QRectF(QPointF(r.left() + r.width() * 0.10, cy - flag.height() / 2), flag));
    Finnish_Flag(p, QRectF(QPointF(r.right() - r.width() * 0.10 - flag.width(), cy - flag.height() / 2), flag));
    QPen pen(Qt::white, std::max(1.5, h * 0.07), Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    Arrow_Line(p, QPointF(cx - span / 2, cy - h * 0.12), QPointF(cx + span / 2, cy - h * 0.12), h * 0.13);
    Arrow_Line(p, QPointF(cx + span / 2, cy + h * 0.12), QPointF(cx - span / 2, cy + h * 0.12), h * 0.13);
}

void Dictionary_Button(QPainter& p, const QRectF& r) {
    // The inset leaves room for the cover, which reaches 4 percent of the book's width past the
    // pages on either side and dips below them at the spine.
    const QRectF b = r.adjusted(r.width() * 0.12, r.height() * 0.12, -r.width() * 0.12, -r.height() * 0.10);
    const double mid = b.center().x();
    p.setPen(QPen(QColor(60, 40, 20), std::max(1.0, r.height() / 30)));
    // Cover.
    p.setBrush(QColor(150, 40, 30));
    QPainterPath cover;
    cover.moveTo(b.left() - b.width() * 0.04, b.top() + b.height() * 0.10);
    cover.lineTo(b.left() - b.width() * 0.04, b.bottom());
    cover.quadTo(mid - b.width() * 0.2, b.bottom() - b.height() * 0.12, mid, b.bottom() + b.height() * 0.04);
    cover.quadTo(mid + b.width() * 0.2, b.bottom() - b.height() * 0.12, b.right() + b.width() * 0.04, b.bottom());
    cover.lineTo(b.right() + b.width() * 0.04, b.top() + b.height() * 0.10);
    // Closing the path draws a straight top edge at 10 percent of the height. The pages, drawn
    // later, start above it and hide it between their outer edges.
    cover.closeSubpath();
    p.drawPath(cover);
    // Pages.
    p.setBrush(QColor(252, 250, 240));
    // The value of side mirrors the geometry: -1 gives the left page and 1 the right one, both
    // starting at the spine.
    for (int side : {-1, 1}) {
        QPainterPath page;
        const double outer = side < 0 ? b.left() : b.right();
        page.moveTo(mid, b.top() + b.height() * 0.08);
        page.quadTo((mid + outer) / 2, b.top() - b.height() * 0.06, outer, b.top() + b.height() * 0.04);
        page.lineTo(outer, b.bottom() - b.height() * 0.08);
        page.quadTo((mid + outer) / 2, b.bottom() - b.height() * 0.18, mid, b.bottom() - b.height() * 0.02);
        page.closeSubpath();
        p.drawPath(page);
        // Lines of text.
        p.save();
        // The thinner grey pen is kept between save and restore, since the second page still needs
        // the dark outline pen.
        p.setPen(QPen(QColor(120, 120, 140), std::max(0.8, r.height() / 45)));
        for (int k = 1; k <= 4; ++k) {
            // The four lines stand at 0.29, 0.46, 0.63 and 0.80 of the book's height. Each rises
            // by 0.03 towards the outer edge.
            const double y = b.top() + b.height() * (0.12 + 0.17 * k);
            const double x0 = mid + side * b.width() * 0.07, x1 = outer - side * b.width() * 0.07;
            p.drawLine(QPointF(x0, y), QPointF(x1, y - b.height() * 0.03));
        }
        p.restore();
    }
}

void User_Database_Button(QPainter& p, const QRectF& r) {
    // The right inset is larger than the left one, which leaves space for the plus sign at the
    // lower right.
    const QRectF b = r.adjusted(r.width() * 0.22, r.height() * 0.08, -r.width() * 0.28, -r.height() * 0.08);
    const double eh = b.height() * 0.22;  // height of the ellipses
    p.setPen(QPen(Dark_Teal.darker(140), std::max(1.0, r.height() / 35)));
    QLinearGradient g(b.topLeft(), b.topRight());
    g.setColorAt(0, QColor(0, 170, 170));
    g.setColorAt(1, Dark_Teal);
    p.setBrush(g);
    QPainterPath body;
    body.moveTo(b.left(), b.top() + eh / 2);
    body.lineTo(b.left(), b.bottom() - eh / 2);
    // The arc starts at the left end of the ellipse, where the line before it stopped, and turns
    // counter-clockwise through the bottom to the right end. Angles are whole degrees here, while
    // drawArc below takes sixteenths of a degree.
    body.arcTo(QRectF(b.left(), b.bottom() - eh, b.width(), eh), 180, 180);
    body.lineTo(b.right(), b.top() + eh / 2);
    body.closeSubpath();
    p.drawPath(body);
    for (int k = 1; k <= 2; ++k) {
        // The rings divide the wall into thirds: with a height of 100 and eh of 22 they start 26
        // and 52 below the top.
        const double y = b.top() + (b.height() - eh) * k / 3.0;
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(b.left(), y, b.width(), eh), 180 * 16, 180 * 16);
    }
    p.setBrush(QColor(0, 190, 190));
    // The lid comes after the body because it covers the straight edge that closes the body's
    // path.
    p.drawEllipse(QRectF(b.left(), b.top(), b.width(), eh));
    // A plus: the user adds entries.
    const double s = r.height() * 0.38;
    // The centre is 0.75 s from the right and bottom edges and the radius is 0.5 s, so a gap of a
    // quarter of s remains. At a height of 100, s is 38 and the gap 9.5.
    const QPointF c(r.right() - s * 0.75, r.bottom() - s * 0.75);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 140, 60));
    p.drawEllipse(c, s / 2, s / 2);
    p.setPen(QPen(Qt::white, std::max(1.2, s * 0.16), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(c.x() - s * 0.25, c.y()), QPointF(c.x() + s * 0.25, c.y()));
    p.drawLine(QPointF(c.x(), c.y() - s * 0.25), QPointF(c.x(), c.y() + s * 0.25));
}

void Round_Sign(QPainter& p, const QRectF& r, const QColor& colour) {
    const QRectF s = Square_In(r, 1);
    QLinearGradient g(s.topLeft(), s.bottomLeft());
    g.setColorAt(0, colour.lighter(130));
    g.setColorAt(1, colour);
    p.setPen(QPen(colour.darker(140), std::max(1.0, s.height() / 20)));
    p.setBrush(g);
    p.drawEllipse(s);
}

void Help_Button(QPainter& p, const QRectF& r) {
    Round_Sign(p, r, QColor(30, 90, 170));
    // The same square as in Round_Sign, so that the mark is centred on the disc. The two margins
    // have to stay equal.
    const QRectF s = Square_In(r, 1);
    QFont f("Arial");
    f.setBold(true);
    // The size is in pixels, so the mark follows the disc and not the screen's font scaling. A
    // square of 40 gives 28; a tiny one still gets 6, as Qt needs a size above zero.
    f.setPixelSize(std::max(6, static_cast<int>(s.height() * 0.72)));
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(s, Qt::AlignCenter, "?");
}

void Clear_Button(QPainter& p, const QRectF& r) {
    Round_Sign(p, r, QColor(190, 70, 60));
    const QRectF s = Square_In(r, 1);
    const double d = s.width() * 0.22;
    p.setPen(QPen(Qt::white, std::max(1.5, s.width() * 0.12), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(s.center() + QPointF(-d, -d), s.center() + QPointF(d, d));
    p.drawLine(s.center() + QPointF(d, -d), s.center() + QPointF(-d, d));
}

void Search_Button(QPainter& p, const QRectF& r) {
    const QRectF s = Square_In(r, 0);
    const double lens = s.width() * 0.58;
    const QRectF glass(s.left() + s.width() * 0.06, s.top() + s.height() * 0.04, lens, lens);
    p.setPen(QPen(QColor(40, 40, 40), std::max(1.2, s.width() * 0.11), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(QColor(220, 240, 250));
    p.drawEllipse(glass);
    const QPointF c = glass.center();
    // The point k to the right and k down lies one radius from the centre, so the handle starts on
    // the rim. For a square of 100 the radius is 29 and k about 20.5.
    const double k = lens / 2 * 0.7071;
    p.setPen(QPen(QColor(40, 40, 40), std::max(1.5, s.width() * 0.17), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(k, k), QPointF(s.right() - s.width() * 0.08, s.bottom() - s.height() * 0.08));
}

void Search_Frame(QPainter& p, const QRectF& r) {
    p.setPen(QPen(QColor(0, 80, 80), 1));
    p.setBrush(QColor(240, 248, 248));
    // With the path half a pixel inside r, the 1 wide line stays within r.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), r.height() * 0.2, r.height() * 0.2);
}

void Arrow_Sign(QPainter& p, const QRectF& r) {
    const QRectF s = Square_In(r, 0);
    p.setPen(QPen(Qt::white, std::max(1.5, s.height() * 0.14), Qt::SolidLine, Qt::RoundCap));
    // The right end stops at 0.22 of the width because the head goes on past it by 0.3 x 0.28, or
    // 0.084. The tip so comes to about 0.136 from the edge, close to the 0.12 on the left.
    Arrow_Line(p, QPointF(s.left() + s.width() * 0.12, s.center().y()),
               QPointF(s.right() - s.width() * 0.22, s.center().y()), s.width() * 0.28);
}

void Save_Button(QPainter& p, const QRectF& r) {
    const QRectF s = Square_In(r, 1);
    Round_Button(p, s, QColor(60, 170, 90), QColor(25, 110, 50), s.height() * 0.18);
    // A tray with an arrow going down into it.
    const double w = s.width();
    p.setPen(QPen(Qt::white, std::max(1.5, w * 0.09), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The shaft ends at 0.56 and the tip at about 0.61, just below the tray's rim at 0.58.
    Arrow_Line(p, QPointF(s.center().x(), s.top() + w * 0.18), QPointF(s.center().x(), s.top() + w * 0.56),
               w * 0.16);
    QPolygonF tray;
    tray << QPointF(s.left() + w * 0.22, s.top() + w * 0.58) << QPointF(s.left() + w * 0.22, s.bottom() - w * 0.2)
         << QPointF(s.right() - w * 0.22, s.bottom() - w * 0.2) << QPointF(s.right() - w * 0.22, s.top() + w * 0.58);
    p.setBrush(Qt::NoBrush);
    // A polyline is not closed, which keeps the tray open at the top for the arrow.
    p.drawPolyline(tray);
}

}  // namespace

void Paint_Picture(QPainter& p, Picture picture, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // There is no default case: a new picture needs its own line here, or nothing is drawn for it.
    switch (picture) {
        case Picture::None: break;
        case Picture::English_Flag: English_Flag(p, r); break;
        case Picture::Finnish_Flag: Finnish_Flag(p, r); break;
        case Picture::Translate: Translate_Button(p, r); break;
        case Picture::Dictionary: Dictionary_Button(p, r); break;
        case Picture::User_Database: User_Database_Button(p, r); break;
        case Picture::Help: Help_Button(p, r); break;
        case Picture::Clear: Clear_Button(p, r); break;
        case Picture::Search: Search_Button(p, r); break;
        case Picture::Search_Frame: Search_Frame(p, r); break;
        case Picture::Arrow: Arrow_Sign(p, r); break;
        case Picture::Save: Save_Button(p, r); break;
    }
    p.restore();
}

}  // namespace kv::ui
