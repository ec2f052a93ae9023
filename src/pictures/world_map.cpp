/*
 * Draws the map in three stages: coastlines, then fills, then the separator. The screen's pen
 * links the strings, since each drawCommands call starts where the last one stopped. The
 * coastlines contain no colour, scale or angle commands, so they take those the screen holds when
 * drawMap is called; their step lengths match the coordinates of the M commands only at scale 4
 * and angle 0.
 */
#include "world_map.h"

#include "draw_commands.h"
#include "world_map_data.h"

namespace nalle {

// A B holds for the next move only, and a letter without a number counts as 1: at scale 4 the
// first string goes to (25, 14) undrawn, then draws to (26, 13) and (29, 13). A pending B is lost
// at the end of a string, so it must stay in the same string as its M.
const std::array<std::string_view, 32> kMapStrings{
    "BM25,14er3e2re2e3r5rf2r2fr 4f2rfr4r2re2fd2g3gl2g2f2d2r2e3u2",
    "r1r3d2e2rd3fd2gl3g3d2gl2g2dg2glg7d2gdh2u2h1l4g3d2gd3fe3rfg2dgdre",
    "rd4gd2f2re3fr2frfrfdfd2f1rf3d2f2rf2rfrf2d3g2dgdgd4gd2g3dg2d4",
    "g2h3d2f4d2g3d9f3g3hu2h3u2huhu2huhu8hu7h1u5h5uhu3hu9eue2u5l",
    "BM44,66h3uh2uhul2h3u2eu5hu5l2d9lu10eu3eu2e2ue4u3eueue2uh2l5g",
    "l2g2l2hluBM56,8rBM60,8dr3ul3BM70,11hd2f2gfrerehuhl2hBM70,7r21dfrfrdg2",
    "l3d2l4glgdglh2u3e2u2h2l6h3BM70,6",
    "BM37,72u1l1d1BM64,126urdBM47,50r2dfBM53,55udrBM71,28udru",
    "BM93,17ugdr2dlBM110,1d2ru2BM115,21udl2e2ul3g3d2luhlgue6r2ffr2fl2d2f2re2uer",
    "e2rfr2",
    "u2r5e2r2er5dr5fr7fr8fr5fr2f3g2f2rf3dgh3rl2h5ldl3d4f7d2",
    "BM175,35f2d5fd2fdlh7ld2f3dfddf2d3g2dg2lg2d3f2rfd2g3h3gd2f3df2ddh4uh2u11g2h5l",
    "g2dgdgd2gdgdhu2hu3huhuuh2lh4l2h3l2h3l2df5rfrf2d3g5lglhu2h2u",
    "h2uhuhu5d2u3l2d3h2l2df4d2ffd2fd2f3dr2fr4d3g2dgdg6dgdgd9g2dg2d4",
    "BM119,103dg2d2g2d2g2l2gl2ghu2eu3hu6hu2hu3e2u7huhu3hu5h3l5gl2",
    "h4u4hu4e2u5e5u2e2r2fr7d2r5uf2rfr3e2u3l4u2e3rfr4u2h2eul4gdlu2lgd2ldl2d2",
    "f2dl",
    "h2u3h3l4f5d2lh2eh4l2d2g3dgl3duhu3e3r3u2h2erere4ud3r6u3r4u2",
    "BM98,22fdlud2f2l2uBM94,26udru2rBM129,95erd2g2dgd4gdglu4eu3e3ueBM153,74u2",
    "ed",
    "BM172,26uf4df2BM179,35df2BM181,41ugd2f2gd2re2ruhlhu2gf2dgd",
    "BM178,56d2BM172,62udBM179,62d5BM181,70d2BM183,75uldr2BM177,77urd2gd4gdeg",
    "dl2uh2e2reu2e",
    "g3dr2dl2dr2dl2BM182,83udg2dgd2f2hu2e2lBM163,78uf5d2f2d2g2uh",
    "u3hu2h3BM173,92uhgf2rfrfBM189,86u2ld2gdr2f2d3fdeur3d2uhf2d2f2u2h2u3hrl5",
    "u1r3h",
    "BM201,92uldr3ulBM207,91d3BM198,126ud2flg5ue4BM190,132g4ld2ru",
    "re4hg4BM179,131luerdlg2BM177,118l6g2lg2u3eu2e2ueu2e3r2e5uef2e2urd4f3r2",
    "u6ed2fd8d2f",
    "d3gdg2dg2dg2l4gl3h2u5h2BM90,95u2ldrBM90,82udBM182,28h2",
    "BM182,29h2BM171,79h3uh2BM168,84huh3",
    "BM128,34ldr2ul2d2f4dl2urh2u2",
};

// The Americas, Africa, Eurasia, then islands and parts of them, Australia among them.
const std::array<Point, 10> kMapFillSeeds{{
    {54, 96}, {110, 96}, {110, 30}, {89, 12}, {73, 12},
    {112, 16}, {127, 102}, {130, 95}, {184, 112}, {168, 86},
}};

void drawMap(Screen& screen)
{
    for (std::string_view coastline : kMapStrings) drawCommands(screen, coastline);
    // A fill spreads until it meets a border, so the outlines must be complete before the first
    // seed is painted.
    for (Point seed : kMapFillSeeds) screen.paint(seed.x, seed.y);
    // Sets the pen for the D199 that follows, which runs down to y = 200 at scale 4.
    screen.plot(kSeparatorTop.x, kSeparatorTop.y);
    drawCommands(screen, kSeparatorCommands);
}

}  // namespace nalle
