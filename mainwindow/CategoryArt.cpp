#include "mainwindow/CategoryArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <functional>
#include <numbers>

namespace mainwindow {
namespace {

const QColor kCap(156, 92, 48);
const QColor kCapLight(214, 150, 92);
const QColor kStem(238, 226, 200);
const QColor kOutline(70, 45, 25);

void Ground(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 140, 70));
    p.drawRect(QRectF(r.left(), r.bottom() - r.height() * 0.12, r.width(), r.height() * 0.12));
}

void Mushroom(QPainter& p, double cx, double base, double capW, double capH, double stemH, const QColor& cap,
              bool gills, bool pores) {
    double stemW = capW * (pores ? 0.32 : 0.18);
    QPainterPath stem;
    stem.moveTo(cx - stemW * 0.5, base);
    stem.cubicTo(cx - stemW * 0.45, base - stemH * 0.5, cx - stemW * 0.35, base - stemH, cx - stemW * 0.35,
                 base - stemH);
    stem.lineTo(cx + stemW * 0.35, base - stemH);
    stem.cubicTo(cx + stemW * 0.35, base - stemH, cx + stemW * 0.45, base - stemH * 0.5, cx + stemW * 0.5, base);
    stem.closeSubpath();
    p.setPen(QPen(kOutline, 1));
    p.setBrush(kStem);
    p.drawPath(stem);
    double capBase = base - stemH;
    QPainterPath capPath;
    capPath.moveTo(cx - capW / 2, capBase);
    capPath.cubicTo(cx - capW / 2, capBase - capH * 1.2, cx + capW / 2, capBase - capH * 1.2, cx + capW / 2, capBase);
    capPath.quadTo(cx, capBase + capH * 0.18, cx - capW / 2, capBase);
    QRadialGradient g(QPointF(cx - capW * 0.15, capBase - capH * 0.7), capW * 0.7);
    g.setColorAt(0, cap.lighter(140));
    g.setColorAt(1, cap);
    p.setBrush(g);
    p.drawPath(capPath);
    if (gills) {
        p.setPen(QPen(kOutline.lighter(160), 0.8));
        for (int i = -4; i <= 4; ++i) {
            double x = cx + i * capW / 10.0;
            p.drawLine(QPointF(cx, capBase + capH * 0.09), QPointF(x, capBase + 1));
        }
    }
    if (pores) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 170, 60));
        p.drawEllipse(QPointF(cx, capBase + capH * 0.05), capW * 0.45, capH * 0.12);
    }
}

void DrawCategoryLocal(QPainter& p, store::CategoryIndex c, const QRectF& r) {
    double w = r.width(), h = r.height();
    double base = r.bottom() - h * 0.1;
    Ground(p, r, QColor(224, 236, 214), QColor(188, 210, 170));
    p.setRenderHint(QPainter::Antialiasing);
    switch (c) {
        case store::kGilled:
            Mushroom(p, w * 0.38, base, w * 0.42, h * 0.28, h * 0.36, kCap, true, false);
            Mushroom(p, w * 0.72, base, w * 0.24, h * 0.18, h * 0.24, kCapLight, true, false);
            break;
        case store::kBoletes:
            Mushroom(p, w * 0.45, base, w * 0.48, h * 0.32, h * 0.34, QColor(128, 66, 30), false, true);
            Mushroom(p, w * 0.78, base, w * 0.22, h * 0.16, h * 0.2, QColor(150, 84, 40), false, true);
            break;
        case store::kPolypores: {
            p.setPen(QPen(kOutline, 1));
            p.setBrush(QColor(110, 80, 50));
            p.drawRect(QRectF(w * 0.12, h * 0.08, w * 0.16, base - h * 0.08));
            for (int i = 0; i < 3; ++i) {
                double y = h * (0.25 + 0.22 * i);
                QPainterPath shelf;
                shelf.moveTo(w * 0.28, y - h * 0.08);
                shelf.cubicTo(w * (0.6 - 0.05 * i), y - h * 0.12, w * (0.78 - 0.06 * i), y, w * (0.7 - 0.05 * i), y + h * 0.04);
                shelf.lineTo(w * 0.28, y + h * 0.05);
                shelf.closeSubpath();
                QLinearGradient g(QPointF(0, y - h * 0.1), QPointF(0, y + h * 0.05));
                g.setColorAt(0, QColor(190, 130, 70));
                g.setColorAt(1, QColor(240, 220, 180));
                p.setBrush(g);
                p.drawPath(shelf);
            }
            break;
        }
        case store::kToothed: {
            Mushroom(p, w * 0.5, base, w * 0.5, h * 0.26, h * 0.3, QColor(200, 160, 110), false, false);
            p.setPen(QPen(QColor(235, 215, 180), 1.4));
            double capBase = base - h * 0.3;
            for (int i = -5; i <= 5; ++i) {
                double x = w * 0.5 + i * w * 0.04;
                p.drawLine(QPointF(x, capBase + 2), QPointF(x, capBase + h * 0.08));
            }
            break;
        }
        case store::kVeined: {
            QPainterPath funnel;
            double cx = w * 0.5;
            funnel.moveTo(cx - w * 0.05, base);
            funnel.lineTo(cx - w * 0.06, base - h * 0.3);
            funnel.cubicTo(cx - w * 0.2, base - h * 0.45, cx - w * 0.3, base - h * 0.6, cx - w * 0.27, base - h * 0.72);
            funnel.quadTo(cx, base - h * 0.62, cx + w * 0.27, base - h * 0.72);
            funnel.cubicTo(cx + w * 0.3, base - h * 0.6, cx + w * 0.2, base - h * 0.45, cx + w * 0.06, base - h * 0.3);
            funnel.lineTo(cx + w * 0.05, base);
            funnel.closeSubpath();
            p.setPen(QPen(kOutline, 1));
            p.setBrush(QColor(240, 170, 40));
            p.drawPath(funnel);
            p.setPen(QPen(QColor(200, 120, 20), 0.9));
            for (int i = -3; i <= 3; ++i)
                p.drawLine(QPointF(cx + i * w * 0.012, base - h * 0.3), QPointF(cx + i * w * 0.07, base - h * 0.64));
            break;
        }
        case store::kMorels: {
            double cx = w * 0.5;
            p.setPen(QPen(kOutline, 1));
            p.setBrush(kStem);
            p.drawRoundedRect(QRectF(cx - w * 0.07, base - h * 0.35, w * 0.14, h * 0.35), 4, 4);
            QPainterPath head;
            head.moveTo(cx - w * 0.13, base - h * 0.33);
            head.cubicTo(cx - w * 0.16, base - h * 0.7, cx - w * 0.02, base - h * 0.9, cx, base - h * 0.9);
            head.cubicTo(cx + w * 0.02, base - h * 0.9, cx + w * 0.16, base - h * 0.7, cx + w * 0.13, base - h * 0.33);
            head.closeSubpath();
            p.setBrush(QColor(150, 120, 80));
            p.drawPath(head);
            p.setBrush(QColor(90, 65, 40));
            p.setPen(Qt::NoPen);
            for (int row = 0; row < 5; ++row)
                for (int col = -1; col <= 1; ++col)
                    p.drawEllipse(QPointF(cx + col * w * 0.06 + (row % 2) * w * 0.02, base - h * (0.4 + row * 0.1)),
                                  w * 0.018, h * 0.035);
            break;
        }
        case store::kCups:
        case store::kBirdsNests: {
            bool nest = c == store::kBirdsNests;
            for (int k = 0; k < (nest ? 2 : 2); ++k) {
                double cx = w * (k == 0 ? 0.38 : 0.72), s = k == 0 ? 1.0 : 0.65;
                double top = base - h * 0.5 * s;
                QPainterPath cup;
                cup.moveTo(cx - w * 0.2 * s, top);
                cup.cubicTo(cx - w * 0.18 * s, base - h * 0.05, cx + w * 0.18 * s, base - h * 0.05, cx + w * 0.2 * s, top);
                cup.closeSubpath();
                p.setPen(QPen(kOutline, 1));
                p.setBrush(nest ? QColor(170, 140, 100) : QColor(232, 96, 40));
                p.drawPath(cup);
                p.setBrush(nest ? QColor(90, 70, 50) : QColor(250, 140, 70));
                p.drawEllipse(QPointF(cx, top), w * 0.2 * s, h * 0.07 * s);
                if (nest) {
                    p.setBrush(QColor(210, 205, 190));
                    for (int e = -1; e <= 1; ++e) p.drawEllipse(QPointF(cx + e * w * 0.06 * s, top + h * 0.01), w * 0.035 * s, h * 0.035 * s);
                }
            }
            break;
        }
        case store::kCorals: {
            p.setPen(QPen(QColor(236, 190, 120), 5, Qt::SolidLine, Qt::RoundCap));
            std::function<void(QPointF, double, double, int)> branch = [&](QPointF a, double angle, double len, int depth) {
                QPointF b(a.x() + len * std::sin(angle), a.y() - len * std::cos(angle));
                p.setPen(QPen(QColor(236, 190 - depth * 10, 120 - depth * 10), std::max(1.5, 5.0 - depth * 1.2),
                              Qt::SolidLine, Qt::RoundCap));
                p.drawLine(a, b);
                if (depth < 3) {
                    branch(b, angle - 0.4, len * 0.7, depth + 1);
                    branch(b, angle + 0.4, len * 0.7, depth + 1);
                }
            };
            branch(QPointF(w * 0.5, base), 0, h * 0.3, 0);
            break;
        }
        case store::kClubs: {
            const double xs[] = {0.3, 0.45, 0.6, 0.72};
            const double hs[] = {0.55, 0.75, 0.62, 0.45};
            for (int i = 0; i < 4; ++i) {
                double cx = w * xs[i], top = base - h * hs[i];
                QPainterPath club;
                club.moveTo(cx - w * 0.015, base);
                club.cubicTo(cx - w * 0.02, top + h * 0.2, cx - w * 0.04, top + h * 0.1, cx - w * 0.035, top + h * 0.03);
                club.quadTo(cx, top - h * 0.04, cx + w * 0.035, top + h * 0.03);
                club.cubicTo(cx + w * 0.04, top + h * 0.1, cx + w * 0.02, top + h * 0.2, cx + w * 0.015, base);
                club.closeSubpath();
                p.setPen(QPen(kOutline, 0.8));
                p.setBrush(QColor(230, 200, 60));
                p.drawPath(club);
            }
            break;
        }
        case store::kJelly: {
            p.setPen(QPen(QColor(180, 90, 0), 1));
            QColor jelly(255, 160, 20, 210);
            p.setBrush(jelly);
            p.drawRect(QRectF(w * 0.1, base - h * 0.12, w * 0.8, h * 0.12));
            for (int i = 0; i < 5; ++i) {
                double cx = w * (0.25 + 0.12 * i), cy = base - h * (0.3 + 0.1 * (i % 2));
                p.drawEllipse(QPointF(cx, cy), w * 0.09, h * 0.16);
            }
            break;
        }
        case store::kCrusts: {
            p.setPen(QPen(kOutline, 1));
            p.setBrush(QColor(120, 90, 60));
            p.drawRoundedRect(QRectF(w * 0.05, base - h * 0.4, w * 0.9, h * 0.4), 10, 10);
            p.setBrush(QColor(235, 225, 205));
            p.setPen(QPen(QColor(200, 180, 150), 1));
            p.drawEllipse(QRectF(w * 0.15, base - h * 0.34, w * 0.35, h * 0.14));
            p.setBrush(QColor(200, 120, 140));
            p.drawEllipse(QRectF(w * 0.55, base - h * 0.28, w * 0.28, h * 0.16));
            break;
        }
        case store::kPuffballs: {
            QRadialGradient g(QPointF(w * 0.4, base - h * 0.42), w * 0.22);
            g.setColorAt(0, QColor(255, 255, 250));
            g.setColorAt(1, QColor(215, 205, 180));
            p.setPen(QPen(kOutline, 1));
            p.setBrush(g);
            p.drawEllipse(QPointF(w * 0.42, base - h * 0.28), w * 0.18, h * 0.28);
            p.setBrush(QColor(160, 130, 90));
            QPainterPath star;
            double cx = w * 0.77, cy = base - h * 0.06;
            for (int i = 0; i < 8; ++i) {
                double a = i * std::numbers::pi / 4;
                QPointF tip(cx + std::cos(a) * w * 0.14, cy + std::sin(a) * h * 0.05);
                if (i == 0) star.moveTo(tip); else star.lineTo(tip);
                star.lineTo(cx + std::cos(a + std::numbers::pi / 8) * w * 0.05, cy + std::sin(a + std::numbers::pi / 8) * h * 0.02);
            }
            star.closeSubpath();
            p.drawPath(star);
            p.setBrush(QColor(190, 170, 130));
            p.drawEllipse(QPointF(cx, cy - h * 0.1), w * 0.06, h * 0.1);
            break;
        }
        case store::kTruffles: {
            p.fillRect(QRectF(r.left(), r.top() + h * 0.3, w, h * 0.7), QColor(120, 90, 60));
            p.setPen(QPen(QColor(60, 40, 20), 1));
            p.setBrush(QColor(70, 50, 35));
            QPainterPath lump;
            lump.addEllipse(QPointF(w * 0.45, h * 0.65), w * 0.16, h * 0.18);
            lump.addEllipse(QPointF(w * 0.55, h * 0.6), w * 0.1, h * 0.12);
            p.drawPath(lump.simplified());
            p.setBrush(QColor(230, 215, 190));
            p.drawEllipse(QPointF(w * 0.75, h * 0.72), w * 0.07, h * 0.09);
            p.setPen(QPen(QColor(160, 130, 100), 0.8));
            p.drawLine(QPointF(w * 0.71, h * 0.7), QPointF(w * 0.79, h * 0.74));
            break;
        }
        default: {  // other fungi: a cluster of tiny stalked spore cases
            for (int i = 0; i < 7; ++i) {
                double cx = w * (0.2 + 0.1 * i), top = base - h * (0.3 + 0.12 * (i % 3));
                p.setPen(QPen(QColor(60, 60, 60), 1));
                p.drawLine(QPointF(cx, base), QPointF(cx, top));
                p.setBrush(QColor(130 + 15 * i, 60, 140));
                p.drawEllipse(QPointF(cx, top), w * 0.03, h * 0.05);
            }
            break;
        }
    }
}

void DrawCategory(QPainter& p, store::CategoryIndex c, const QRectF& r) {
    p.save();
    p.translate(r.topLeft());
    DrawCategoryLocal(p, c, QRectF(0, 0, r.width(), r.height()));
    p.restore();
}

}  // namespace

QPixmap CategoryPicture(store::CategoryIndex category, QSize size) {
    QPixmap pm(size);
    pm.fill(Qt::white);
    QPainter p(&pm);
    DrawCategory(p, category, QRectF(0, 0, size.width(), size.height()));
    return pm;
}

QPixmap SplashPicture(QSize size) {
    QPixmap pm(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, QColor(34, 60, 40));
    g.setColorAt(1, QColor(90, 120, 70));
    p.fillRect(pm.rect(), g);
    const store::CategoryIndex row[] = {store::kGilled, store::kBoletes, store::kMorels, store::kCorals};
    double cell = size.width() / 4.0;
    for (int i = 0; i < 4; ++i) {
        p.save();
        QRectF r(i * cell + 8, size.height() * 0.52, cell - 16, size.height() * 0.4);
        p.setClipRect(r);
        DrawCategory(p, row[i], r);
        p.restore();
    }
    QFont f("DejaVu Serif", 30, QFont::Bold);
    p.setFont(f);
    p.setPen(QColor(250, 235, 200));
    p.drawText(QRectF(0, size.height() * 0.1, size.width(), size.height() * 0.2), Qt::AlignCenter, "Fendrel");
    f.setPointSize(13);
    f.setBold(false);
    p.setFont(f);
    p.drawText(QRectF(0, size.height() * 0.3, size.width(), size.height() * 0.12), Qt::AlignCenter,
               "A key to the fungi of North America");
    return pm;
}

QPixmap WelcomePlaceholder(QSize size) {
    QPixmap pm(size);
    pm.fill(QColor(240, 236, 226));
    QPainter p(&pm);
    DrawCategory(p, store::kGilled, QRectF(0, size.height() * 0.25, size.width(), size.height() * 0.5));
    return pm;
}

}  // namespace mainwindow
