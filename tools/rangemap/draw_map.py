#!/usr/bin/python3
"""Draws the range map: North America from Alaska and Canada to Central
America and the Caribbean, 776 x 581 pixels, every region of the range table
white and closed by one-pixel black borders, other land grey, water pale
blue. The program fills a region red from its seed points up to the black
border, so the drawing must give each seed of views/RangeFill.cpp a white
pixel inside its own region, keep every region closed, and make each region
one area per seed: a white pixel that no fill reaches would stay white
whenever its region is named.

Usage: draw_map.py <boundaries.txt> <RangeFill.cpp> <output.png>

<boundaries.txt> is what export_boundaries.R writes. The seeds are read from
the program's own table, so the two cannot drift apart.
"""
import heapq
import math
import re
import sys

import numpy as np
from PIL import Image, ImageDraw
from scipy import ndimage
from shapely.geometry import Point, Polygon
from shapely.ops import unary_union

W, H = 776, 581

# Region numbers 1..78 in the program's order, as Natural Earth keys: the
# postal codes of the states and provinces, ISO codes of the countries.
REGIONS = (
    "AK AL AR AZ CA CO CT DC DE FL GA HI IA ID IL IN KS KY LA MA MD ME MI MN MO MS MT NC ND NE NH NJ "
    "NM NV NY OH OK OR PA RI SC SD TN TX UT VA VT WA WI WV WY "
    "AB BC MB NB NL NS NT NU ON PE QC SK YT "
    "BLZ CRI CUB DOM SLV GTM HTI HND JAM MEX NIC PAN PRI TTO"
).split()
assert len(REGIONS) == 78

# The projection: a cylindrical projection between Mercator (k = 1) and
# Miller (k = 0.8), y = ln(tan(pi/4 + k*lat/2)) / k, turned by a small angle,
# scaled and shifted into the picture. fit_projection.py chose these values
# so that the seeds lie as far inside their regions as a projection allows:
# (scale x, scale y, offset x, offset y, k, turn in radians).
PROJECTION = (486.699960, 478.407141, 355.851897, 648.435542, 0.969745, 0.003537)
CENTRAL_LON = -100.0


def project(lon, lat, params=PROJECTION):
    scale_x, scale_y, offset_x, offset_y, k, turn = params
    k = min(k, 1.0)
    x = np.radians(lon - CENTRAL_LON)
    y = np.log(np.tan(np.pi / 4 + k * np.radians(np.minimum(lat, 89.0)) / 2)) / k
    c, s = math.cos(turn), math.sin(turn)
    return scale_x * (c * x - s * y) + offset_x, -scale_y * (s * x + c * y) + offset_y


# Hawaii lies far outside the frame: it is drawn at the same scale in the
# empty Pacific at the lower left, in a thin grey box.
HAWAII_INSET_TOP_LEFT = (30, 486)
INSET_MARGIN = 8
INSET_BOX = (120, 120, 120)

# A seed closer than this to its region's edge (pixels) gets its part of
# the region widened around it: small islands and peninsulas are drawn a
# little larger than true, as small-scale maps do.
MIN_SEED_MARGIN = 1.6
WIDEN_RADIUS = 2.4

# A part of a region that a fill from its seed cannot reach is joined to it
# by a bridge of at most this many pixels (a narrow strait, a neck of land
# thinner than a pixel); a part farther out is drawn as other land.
MAX_BRIDGE = 6

SEA = (214, 232, 246)
OTHER_LAND = (208, 208, 208)
REGION = (255, 255, 255)
BORDER = (0, 0, 0)


def read_boundaries(path):
    features = {}
    key = None
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    i = 0
    while i < len(lines):
        fields = lines[i].split()
        if fields and fields[0] == "F":
            key = fields[1]
            features[key] = []
            i += 1
        elif fields and fields[0] == "R":
            n = int(fields[2])
            pts = np.array([[float(v) for v in lines[i + 1 + j].split()] for j in range(n)])
            features[key].append((fields[1] == "1", pts))
            i += n + 1
        else:
            i += 1
    return features


def read_seeds(path):
    """Region number -> list of (x, y), from the seed table of RangeFill.cpp."""
    seeds = {}
    row = re.compile(r"\{\s*(\d)\s*,\s*\{(.*)\}\s*\}\s*,\s*//\s*(\d+)\b")
    with open(path, encoding="utf-8") as f:
        for line in f:
            m = row.search(line)
            if not m:
                continue
            pts = [(int(a), int(b)) for a, b in re.findall(r"\{\s*(\d+)\s*,\s*(\d+)\s*\}", m.group(2))]
            assert len(pts) == int(m.group(1)), line
            seeds[int(m.group(3))] = pts
    assert sorted(seeds) == list(range(1, 79)), "the seed table must list regions 1..78"
    return seeds


# Features that cross 180 degrees: their eastern longitudes (the far
# Aleutians, Chukotka) are taken as west of 180 W.
ACROSS_180 = ("AK", "RUS")


def unwrap(key, pts):
    p = pts.copy()
    if key in ACROSS_180:
        p[:, 0] = np.where(p[:, 0] > 0, p[:, 0] - 360.0, p[:, 0])
    return p


def in_frame(x, y, margin=8):
    return x.max() >= -margin and x.min() <= W + margin and y.max() >= -margin and y.min() <= H + margin


def projected_rings(features, key, params=PROJECTION):
    out = []
    if key == "HI":
        return out
    for hole, pts in features[key]:
        if key == "RUS" and not (np.all(pts[:, 0] > 160) or np.all(pts[:, 0] < -160)):
            continue  # only the Russian far east can reach the frame
        x, y = project(*unwrap(key, pts).T, params)
        if in_frame(x, y):
            out.append((hole, x, y))
    return out


def hawaii_rings(features):
    """The main islands (the low atolls to the north-west are left out)."""
    rings = [(hole, *project(*pts.T)) for hole, pts in features["HI"] if pts[:, 0].min() > -161]
    left = min(x.min() for _, x, _ in rings)
    top = min(y.min() for _, _, y in rings)
    dx, dy = HAWAII_INSET_TOP_LEFT[0] - left, HAWAII_INSET_TOP_LEFT[1] - top
    return [(hole, x + dx, y + dy) for hole, x, y in rings]


def widened_parts(shells, seeds):
    """Parts of regions widened around seeds that sit too near their edge:
    (index into `shells`, widened outline)."""
    extra = []
    for number, key in enumerate(REGIONS, start=1):
        mine = [(i, Polygon(np.column_stack([x, y])).buffer(0)) for i, (k, x, y) in enumerate(shells) if k == key]
        if not mine:
            continue
        for sx, sy in seeds[number]:
            centre = Point(sx + 0.5, sy + 0.5)
            index, part = min(mine, key=lambda t: t[1].distance(centre))
            margin = part.exterior.distance(centre) * (1 if part.contains(centre) else -1)
            if margin >= MIN_SEED_MARGIN:
                continue
            disk = centre.buffer(WIDEN_RADIUS)
            nearby = part.intersection(centre.buffer(WIDEN_RADIUS + 5))
            grown = unary_union([part, unary_union([disk, nearby]).convex_hull])
            extra.append((index, grown))
            print(f"  {key}: seed ({sx}, {sy}) {margin:+.1f} px from its edge, widened")
    return extra


def polygon_points(geom):
    geoms = getattr(geom, "geoms", [geom])
    return [list(g.exterior.coords) for g in geoms if not g.is_empty]


def part_groups(shells, seeds):
    """The label of each part: a region with one seed (or none) is one label
    however many parts it has, so that its parts that touch at this scale
    join; a region with two seeds has one label per seed, each part taking
    the label of the seed nearest to it, so that its two halves keep a
    border between them (Michigan's peninsulas). Other land keeps one label
    per part. Returns the label of each part (from 1) and, per label, its
    region number (0 for other land) and seeds."""
    groups = []  # (region number, seeds)
    first = {}
    label_of = []
    for key, x, y in shells:
        number = REGIONS.index(key) + 1 if key in REGIONS else 0
        pts = seeds[number] if number else []
        if number not in first or number == 0:
            first[number] = len(groups)
            if len(pts) == 2:
                groups += [(number, [pts[0]]), (number, [pts[1]])]
            else:
                groups.append((number, pts))
        g = first[number]
        if number and len(pts) == 2:
            part = Polygon(np.column_stack([x, y])).buffer(0)
            g += min((0, 1), key=lambda i: part.distance(Point(pts[i][0] + 0.5, pts[i][1] + 0.5)))
        label_of.append(g + 1)
    return label_of, [(0, [])] + groups


def borders(L, keep):
    """One-pixel borders. Where two 4-neighbours differ, one of the two turns
    black: the water's, else the one of the larger connected part, so that
    small islands keep their pixels; a pixel of a bridge (`keep`) never does.
    Every 4-connected path from one label to another then meets a black
    pixel."""
    size = np.zeros_like(L, dtype=np.int64)
    for value in np.unique(L):
        parts, count = ndimage.label(L == value)
        sizes = np.bincount(parts.ravel())
        mask = L == value
        size[mask] = sizes[parts[mask]] if value != 0 else np.iinfo(np.int64).max
    size[keep] = -1
    black = np.zeros(L.shape, dtype=bool)
    for axis in (0, 1):
        a = (slice(None, -1), slice(None)) if axis == 0 else (slice(None), slice(None, -1))
        b = (slice(1, None), slice(None)) if axis == 0 else (slice(None), slice(1, None))
        differ = L[a] != L[b]
        first = differ & (size[a] >= size[b])
        black[a] |= first
        black[b] |= differ & ~first
    return black


def cut_off_parts(L, black, groups):
    """Per label of a region with seeds, the pixels that a fill from its
    seeds does not reach: (label, mask of its seeded area, [orphan masks])."""
    out = []
    for label, (number, pts) in enumerate(groups):
        if not number or not pts:
            continue
        mine = (L == label) & ~black
        parts, count = ndimage.label(mine)
        seeded = {parts[y, x] for x, y in pts} - {0}
        orphans = [parts == c for c in range(1, count + 1) if c not in seeded]
        if orphans:
            out.append((label, np.isin(parts, list(seeded)), orphans))
    return out


def bridge(L, label, groups, target, orphan):
    """The shortest 4-connected path of pixels from an orphan part to the
    seeded area of its label: the label's own pixels cost nothing, water and
    other land one each, the other half of a two-seed region is no way.
    None when every path costs more than MAX_BRIDGE."""
    number = groups[label][0]
    barred = np.isin(L, [i for i, (n, _) in enumerate(groups) if n == number and i != label])
    dist = np.full(L.shape, np.inf)
    back = {}
    heap = []
    for y, x in zip(*np.nonzero(orphan)):
        dist[y, x] = 0
        heap.append((0, int(y), int(x)))
    heapq.heapify(heap)
    while heap:
        d, y, x = heapq.heappop(heap)
        if d > dist[y, x]:
            continue
        if target[y, x]:
            path = []
            while (y, x) in back:
                path.append((y, x))
                y, x = back[(y, x)]
            return path
        for ny, nx in ((y - 1, x), (y + 1, x), (y, x - 1), (y, x + 1)):
            if not (0 <= ny < H and 0 <= nx < W) or barred[ny, nx]:
                continue
            nd = d + (0 if L[ny, nx] == label else 1)
            if nd <= MAX_BRIDGE and nd < dist[ny, nx]:
                dist[ny, nx] = nd
                back[(ny, nx)] = (y, x)
                heapq.heappush(heap, (nd, ny, nx))
    return None


def join_parts(L, groups):
    """Makes every region one area per seed: each part a fill from the seed
    cannot reach (an island, a peninsula cut by a border, a narrow neck
    gone black) is joined to it by the shortest bridge of pixels, drawn as
    the region's land, when that is at most MAX_BRIDGE pixels long. A part
    too far out for that (remote islands) is drawn as other land, so that no
    white pixel is left that its region's fill would miss. Changes L;
    returns the border mask."""
    keep = np.zeros(L.shape, dtype=bool)
    L0 = L.copy()
    other_land = L.max() + 1
    for _ in range(20):
        black = borders(L, keep)
        todo = cut_off_parts(L, black, groups)
        if not todo:
            return black
        for label, target, orphans in todo:
            key = REGIONS[groups[label][0] - 1]
            for orphan in orphans:
                path = bridge(L, label, groups, target, orphan)
                ys, xs = np.nonzero(orphan)
                where = f"{key}: part of {len(xs)} px at ({int(xs.mean())}, {int(ys.mean())})"
                if path is None:
                    L[orphan] = other_land
                    print(f"  {where} too far out, drawn as other land")
                    continue
                for y, x in path:
                    L[y, x] = label
                    keep[y, x] = True
                print(f"  {where} joined by a bridge of {sum(1 for y, x in path if L0[y, x] != label)} px")
    sys.exit("the regions' parts could not all be joined")


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    features = read_boundaries(sys.argv[1])
    seeds = read_seeds(sys.argv[2])
    missing = [k for k in REGIONS if k not in features]
    if missing:
        sys.exit(f"boundaries missing for {missing}")

    # 1. A label picture: 0 water, then one label per region, per half of
    #    a two-seed region and per part of other land (part_groups). Other
    #    land first, the regions over it, Hawaii in its inset, widened parts
    #    last; lakes and other holes after their feature.
    others = [k for k in features if k not in REGIONS]
    shells = []  # (feature key, x, y)
    holes = []
    for key in others + REGIONS:
        rings = hawaii_rings(features) if key == "HI" else projected_rings(features, key)
        shells += [(key, x, y) for hole, x, y in rings if not hole]
        holes += [(key, x, y) for hole, x, y in rings if hole]
    label_of, groups = part_groups(shells, seeds)
    labels = Image.new("I", (W, H), 0)
    draw = ImageDraw.Draw(labels)
    for i, (key, x, y) in enumerate(shells):
        draw.polygon(list(zip(x, y)), fill=label_of[i])
        if i + 1 == len(shells) or shells[i + 1][0] != key:
            for k, hx, hy in holes:
                if k == key:
                    draw.polygon(list(zip(hx, hy)), fill=0)
    for index, geom in widened_parts(shells, seeds):
        for pts in polygon_points(geom):
            draw.polygon(pts, fill=label_of[index])
    L = np.array(labels, dtype=np.int32)
    # DC is too small to show and has no seed: what the drawing gives it
    # goes to Maryland, which surrounds it, rather than stay a white pixel
    # that no fill reaches.
    keys = [key for key, _, _ in shells]
    L[L == label_of[keys.index("DC")]] = label_of[keys.index("MD")]

    # 2. Borders, and every region one area per seed.
    black = join_parts(L, groups)

    # 3. Colours.
    region_labels = [i for i, (number, _) in enumerate(groups) if number]
    is_region = np.isin(L, region_labels)
    rgb = np.zeros((H, W, 3), dtype=np.uint8)
    rgb[:] = SEA
    rgb[(L > 0) & ~is_region] = OTHER_LAND
    rgb[is_region] = REGION
    rgb[black] = BORDER
    # The inset's box, in grey: it is not a border and closes nothing.
    hawaii = hawaii_rings(features)
    x0 = int(min(x.min() for _, x, _ in hawaii)) - INSET_MARGIN
    y0 = int(min(y.min() for _, _, y in hawaii)) - INSET_MARGIN
    x1 = int(max(x.max() for _, x, _ in hawaii)) + INSET_MARGIN
    y1 = int(max(y.max() for _, _, y in hawaii)) + INSET_MARGIN
    rgb[[y0, y1], x0:x1 + 1] = INSET_BOX
    rgb[y0:y1 + 1, [x0, x1]] = INSET_BOX

    # 4. Every seed on a white pixel of its own region, a fill from it
    #    reaching no other region's seed, and every white pixel outside the
    #    Hawaii inset reached by the fill of its region's seeds.
    free = ~black
    filled, _ = ndimage.label(free)  # 4-connected components of non-black pixels
    owner = {}
    bad = []
    for number, pts in seeds.items():
        for sx, sy in pts:
            if groups[L[sy, sx]][0] != number or black[sy, sx]:
                bad.append((number, sx, sy, "not inside"))
            c = filled[sy, sx]
            if c in owner:  # another region's seed, or its own other part's
                bad.append((number, sx, sy, f"shares its area with a seed of region {owner[c]}"))
            owner[c] = number
    if bad:
        sys.exit(f"seeds not inside their regions: {bad}")
    white = np.all(rgb == REGION, axis=2)
    white[y0:y1 + 1, x0:x1 + 1] = False
    missed = white & ~np.isin(filled, list(owner))
    if missed.any():
        ys, xs = np.nonzero(missed)
        sys.exit(f"{len(xs)} white pixels no seed reaches, the first at ({xs[0]}, {ys[0]})")
    edge = sorted({owner[c] for c in np.unique(np.concatenate([filled[0], filled[-1], filled[:, 0], filled[:, -1]]))
                   if c in owner})
    print("regions reaching the picture's edge:", edge)

    palette = [SEA, OTHER_LAND, REGION, BORDER, INSET_BOX]
    index = np.zeros((H, W), dtype=np.uint8)
    for i, colour in enumerate(palette):
        index[np.all(rgb == colour, axis=2)] = i
    out = Image.fromarray(index, mode="P")
    out.putpalette([v for c in palette for v in c])
    out.save(sys.argv[3], optimize=True)
    print("wrote", sys.argv[3])


if __name__ == "__main__":
    main()
