# An artist's preview: one picture rasterised on its own, as the game draws it,
# at its own size and at a given width; a file that is no picture is a failed line.
picture data/art/kitchen/flour.svg preview/flour.png
picture data/art/kitchen/flour.svg preview/flour-300.png 300
