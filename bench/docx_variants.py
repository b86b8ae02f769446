#!/usr/bin/env python3
"""Variants of a Word export's drawing markup, for timing the programs that open it.

Usage: docx_variants.py IN.docx VARIANT OUT.docx   writes the variant of IN.docx (A+B: both)
       docx_variants.py --count IN.docx             prints its shapes, text boxes, custom geometries
       docx_variants.py --compare A.pdf B.pdf       prints the share of pixels that differ by more
                                                    than an eighth of the gray range at 20 dots an
                                                    inch, or "pages" when the pages differ in number
                                                    or size

Variants:
  asis         the package unchanged
  ungrouped    every shape of the group in an anchored drawing of its own, no group
  subgroups    the group's shapes in nested groups of 32, in their order
  nested       the group's shapes in one group nested in it
  presetlines  each two-point polyline as a preset "line" shape (flipped to keep its direction)
  notextbox    no text box on any shape (drops the texts: only measures what text boxes cost)
  page22       the chart scaled down, fonts too, so that the page is at most 22 inches a side
               (a side within that keeps its length, as do the margins)
"""
import copy
import subprocess
import sys
import tempfile
import zipfile
import xml.etree.ElementTree as ET

NS = {
    "w": "http://schemas.openxmlformats.org/wordprocessingml/2006/main",
    "wp": "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing",
    "a": "http://schemas.openxmlformats.org/drawingml/2006/main",
    "wpg": "http://schemas.microsoft.com/office/word/2010/wordprocessingGroup",
    "wps": "http://schemas.microsoft.com/office/word/2010/wordprocessingShape",
}
for prefix, uri in NS.items():
    ET.register_namespace(prefix, uri)
DOCUMENT = "word/document.xml"
MAX_TWIPS = 31680
SUBGROUP_SHAPES = 32
DOTS_PER_INCH = 20


def q(name):
    prefix, local = name.split(":")
    return "{%s}%s" % (NS[prefix], local)


def drawing_runs(body):
    """Each run holding a drawing, with its paragraph."""
    for paragraph in body.iter(q("w:p")):
        for run in paragraph.findall(q("w:r")):
            if run.find(q("w:drawing")) is not None:
                yield paragraph, run


def ungrouped(root):
    body = root.find(q("w:body"))
    next_id = 1 + max(int(e.get("id")) for e in root.iter() if e.tag in (q("wp:docPr"), q("wps:cNvPr")))
    for paragraph, run in list(drawing_runs(body)):
        anchor = run.find(q("w:drawing")).find(q("wp:anchor"))
        group = anchor.find(q("a:graphic")).find(q("a:graphicData")).find(q("wpg:wgp"))
        if group is None:
            continue
        position = list(paragraph).index(run)
        paragraph.remove(run)
        for shape in group.findall(q("wps:wsp")):
            xfrm = shape.find(q("wps:spPr")).find(q("a:xfrm"))
            off, ext = xfrm.find(q("a:off")), xfrm.find(q("a:ext"))
            single = copy.deepcopy(run)
            single_anchor = single.find(q("w:drawing")).find(q("wp:anchor"))
            # Child coordinates are page coordinates: the group's child frame equals its frame.
            single_anchor.find(q("wp:positionH")).find(q("wp:posOffset")).text = off.get("x")
            single_anchor.find(q("wp:positionV")).find(q("wp:posOffset")).text = off.get("y")
            single_anchor.find(q("wp:extent")).attrib.update(cx=ext.get("cx"), cy=ext.get("cy"))
            single_anchor.set("relativeHeight", str(next_id))
            single_anchor.find(q("wp:docPr")).attrib.update(id=str(next_id), name="Drawing %d" % next_id)
            next_id += 1
            data = single_anchor.find(q("a:graphic")).find(q("a:graphicData"))
            data.remove(data.find(q("wpg:wgp")))
            data.set("uri", NS["wps"])
            placed = copy.deepcopy(shape)
            placed_off = placed.find(q("wps:spPr")).find(q("a:xfrm")).find(q("a:off"))
            placed_off.attrib.update(x="0", y="0")
            data.append(placed)
            paragraph.insert(position, single)
            position += 1


def subgroups(root, size=SUBGROUP_SHAPES):
    """The group's shapes in nested groups of size shapes in their order (all in one for None)."""
    for group in list(root.iter(q("wpg:wgp"))):
        shapes = group.findall(q("wps:wsp"))
        for shape in shapes:
            group.remove(shape)
        step = size or len(shapes)
        for first in range(0, len(shapes), step):
            part = shapes[first:first + step]
            boxes = []
            for shape in part:
                xfrm = shape.find(q("wps:spPr")).find(q("a:xfrm"))
                off, ext = xfrm.find(q("a:off")), xfrm.find(q("a:ext"))
                x, y = int(off.get("x")), int(off.get("y"))
                boxes.append((x, y, x + int(ext.get("cx")), y + int(ext.get("cy"))))
            left, top = min(b[0] for b in boxes), min(b[1] for b in boxes)
            extent = dict(cx=str(max(b[2] for b in boxes) - left), cy=str(max(b[3] for b in boxes) - top))
            nested = ET.SubElement(group, q("wpg:grpSp"))
            ET.SubElement(nested, q("wpg:cNvGrpSpPr"))
            xfrm = ET.SubElement(ET.SubElement(nested, q("wpg:grpSpPr")), q("a:xfrm"))
            # The child frame equals the frame: the shapes keep their coordinates.
            ET.SubElement(xfrm, q("a:off"), x=str(left), y=str(top))
            ET.SubElement(xfrm, q("a:ext"), **extent)
            ET.SubElement(xfrm, q("a:chOff"), x=str(left), y=str(top))
            ET.SubElement(xfrm, q("a:chExt"), **extent)
            nested.extend(part)


def presetlines(root):
    for shape in root.iter(q("wps:wsp")):
        properties = shape.find(q("wps:spPr"))
        geometry = properties.find(q("a:custGeom"))
        if geometry is None or properties.find(q("a:noFill")) is None:
            continue
        points = geometry.findall(".//" + q("a:pt"))
        if len(points) != 2:
            continue
        (x0, y0), (x1, y1) = ((int(p.get("x")), int(p.get("y"))) for p in points)
        xfrm = properties.find(q("a:xfrm"))
        # A preset line joins the top left and bottom right corners; the other diagonal is flipped.
        if (x1 < x0) != (y1 < y0):
            xfrm.set("flipH", "1")
        index = list(properties).index(geometry)
        properties.remove(geometry)
        preset = ET.Element(q("a:prstGeom"), prst="line")
        ET.SubElement(preset, q("a:avLst"))
        properties.insert(index, preset)


def notextbox(root):
    for shape in root.iter(q("wps:wsp")):
        box = shape.find(q("wps:txbx"))
        if box is not None:
            shape.remove(box)


def page22(root):
    section = root.find(q("w:body")).find(q("w:sectPr"))
    size = section.find(q("w:pgSz"))
    width, height = int(size.get(q("w:w"))), int(size.get(q("w:h")))
    factor = min(1.0, MAX_TWIPS / max(width, height))
    if factor == 1.0:
        return
    # A side within the limit keeps its length, as do the margins: only the chart shrinks.
    for side, length in ((q("w:w"), width), (q("w:h"), height)):
        size.set(side, str(round(length * factor) if length > MAX_TWIPS else length))
    scaled = lambda value: str(round(int(value) * factor))
    for element in root.iter():
        if element.tag == q("wp:posOffset"):
            element.text = scaled(element.text)
        elif element.tag in (q("wp:extent"), q("a:ext"), q("a:chExt")):
            element.attrib.update(cx=scaled(element.get("cx")), cy=scaled(element.get("cy")))
        elif element.tag in (q("a:off"), q("a:chOff")):
            element.attrib.update(x=scaled(element.get("x")), y=scaled(element.get("y")))
        elif element.tag == q("wps:bodyPr"):
            for inset in ("lIns", "tIns", "rIns", "bIns"):
                element.set(inset, scaled(element.get(inset)))
        elif element.tag in (q("w:sz"), q("w:szCs")):
            element.set(q("w:val"), str(max(2, round(int(element.get(q("w:val"))) * factor))))


VARIANTS = {"ungrouped": ungrouped, "subgroups": subgroups, "nested": lambda root: subgroups(root, None), "presetlines": presetlines, "notextbox": notextbox,
            "page22": page22}


def write_variant(source, variant, target):
    with zipfile.ZipFile(source) as package, zipfile.ZipFile(target, "w", zipfile.ZIP_DEFLATED) as out:
        for item in package.infolist():
            data = package.read(item)
            if item.filename == DOCUMENT and variant != "asis":
                root = ET.fromstring(data)
                for name in variant.split("+"):
                    VARIANTS[name](root)
                data = ET.tostring(root, xml_declaration=True, encoding="UTF-8")
            out.writestr(item, data)


def count(source):
    with zipfile.ZipFile(source) as package:
        root = ET.fromstring(package.read(DOCUMENT))
    tally = lambda name: sum(1 for _ in root.iter(q(name)))
    print(tally("wps:wsp"), tally("wps:txbx"), tally("a:custGeom"))


def gray_pages(pdf, folder, name):
    """The PDF's pages as 8-bit gray rasters at DOTS_PER_INCH."""
    prefix = "%s/%s" % (folder, name)
    subprocess.run(["pdftoppm", "-r", str(DOTS_PER_INCH), "-gray", pdf, prefix], check=True)
    listing = subprocess.run(["sh", "-c", "ls %s-*.pgm" % prefix], capture_output=True, text=True, check=True)
    pages = []
    for path in listing.stdout.split():
        with open(path, "rb") as image:
            data = image.read()
        fields = data.split(maxsplit=4)  # P5 width height maxval pixels
        pages.append((int(fields[1]), int(fields[2]), fields[4]))
    return pages


def compare(first, second):
    with tempfile.TemporaryDirectory() as folder:
        a, b = gray_pages(first, folder, "a"), gray_pages(second, folder, "b")
    if len(a) != len(b) or any(pa[:2] != pb[:2] for pa, pb in zip(a, b)):
        print("pages")  # other page count or size: no pixel comparison
        return
    pixels = sum(len(p[2]) for p in a)
    different = sum(1 for pa, pb in zip(a, b) for x, y in zip(pa[2], pb[2]) if abs(x - y) > 32)
    print("%.2f%%" % (100.0 * different / pixels))


def main(argv):
    if len(argv) == 3 and argv[1] == "--count":
        count(argv[2])
    elif len(argv) == 4 and argv[1] == "--compare":
        compare(argv[2], argv[3])
    elif len(argv) == 4 and (argv[2] == "asis" or all(name in VARIANTS for name in argv[2].split("+"))):
        write_variant(argv[1], argv[2], argv[3])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
