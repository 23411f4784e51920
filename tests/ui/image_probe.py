"""Reads a screenshot for the shell tests, with Debian's imaging module:
  image_probe.py IMG pixel X Y    -> "r g b"
  image_probe.py IMG row-wood Y   -> first and last x on row Y of the wooden frame
  image_probe.py IMG column-wood X -> first y on column X of the wooden frame
Wood is reddish: red well above green (on a column, not bright either, so the
frame's highlights do not count); the window background never counts."""
import sys

from PIL import Image

BACKGROUND = (211, 212, 214)


def wood(p):
    r, g, _ = p
    return p != BACKGROUND and r > g + 25


def dark_wood(p):
    return wood(p) and p[0] < 200


def main():
    img = Image.open(sys.argv[1]).convert("RGB")
    op, args = sys.argv[2], [int(a) for a in sys.argv[3:]]
    if op == "pixel":
        print("%d %d %d" % img.getpixel((args[0], args[1])))
    elif op == "row-wood":
        xs = [x for x in range(img.width) if wood(img.getpixel((x, args[0])))]
        print("%d %d" % (xs[0], xs[-1]) if xs else "")
    elif op == "column-wood":
        ys = [y for y in range(img.height) if dark_wood(img.getpixel((args[0], y)))]
        print(ys[0] if ys else "")
    else:
        sys.exit("unknown operation " + op)


main()
