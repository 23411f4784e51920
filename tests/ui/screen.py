"""Saves a screenshot of the X display in $DISPLAY and prints the colour of
each pixel asked for, one "r,g,b" line each: screen.py <out.png> [x,y]..."""
import os
import sys

from PIL import ImageGrab

shot = ImageGrab.grab(xdisplay=os.environ["DISPLAY"]).convert("RGB")
shot.save(sys.argv[1])
for point in sys.argv[2:]:
    x, y = (int(v) for v in point.split(","))
    print("%d,%d,%d" % shot.getpixel((x, y)))
