# Checks shared by the install tree's test and the package's test; sourced.

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# check_file_list EXPECTED ACTUAL: the two sorted lists of paths are the same.
check_file_list() {
    if ! diff -u "$1" "$2"; then
        fail "the installed files differ from the expected list (- expected, + installed)"
    fi
}

# A PNG's width and height, from its header.
png_size() {
    od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d\n", $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }'
}

# check_tree PREFIX: what the installed files say of each other.
check_tree() {
    local prefix="$1"
    local entry id
    entry="$(ls "$prefix"/share/applications/*.desktop)"
    id="$(basename "$entry" .desktop)"
    grep -qx "Exec=jfet" "$entry" || fail "the desktop entry does not start jfet"
    grep -qx "Icon=$id" "$entry" || fail "the desktop entry's icon is not $id"
    grep -q "<id>$id</id>" "$prefix/share/metainfo/$id.metainfo.xml" || fail "the metainfo's id is not $id"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$prefix/share/metainfo/$id.metainfo.xml" ||
        fail "the metainfo does not launch $id.desktop"
    # A software centre files the program where the metainfo says, a menu where the entry says: the same.
    local entry_categories metainfo_categories
    entry_categories="$(sed -n 's/^Categories=//p' "$entry" | tr ';' '\n' | sed '/^$/d' | sort)"
    metainfo_categories="$(sed -n 's|.*<category>\(.*\)</category>.*|\1|p' "$prefix/share/metainfo/$id.metainfo.xml" | sort)"
    [ -n "$entry_categories" ] && [ "$entry_categories" = "$metainfo_categories" ] ||
        fail "the desktop entry's categories ($(echo $entry_categories)) differ from the metainfo's ($(echo $metainfo_categories))"
    local icon size
    for icon in "$prefix"/share/icons/hicolor/*x*/apps/"$id".png; do
        size="$(basename "$(dirname "$(dirname "$icon")")")"
        [ "$(png_size "$icon")" = "$size" ] || fail "$icon is $(png_size "$icon"), not $size"
    done
    grep -q "<svg" "$prefix/share/icons/hicolor/scalable/apps/$id.svg" || fail "the scalable icon is no SVG"
    zcat "$prefix/share/man/man1/jfet.1.gz" | grep -q "^\.TH JFET 1 " || fail "jfet.1.gz is no man page of section 1"
    local copyright="$prefix/share/doc/jfet/copyright"
    grep -q "^License: MIT$" "$copyright" && grep -q "^ Permission is hereby granted" "$copyright" ||
        fail "the copyright file lacks the code's licence"
    grep -q "^License: OFL-1.1$" "$copyright" && grep -q "^ SIL OPEN FONT LICENSE Version 1.1" "$copyright" ||
        fail "the copyright file lacks the fonts' licence"
    zcat "$prefix/share/doc/jfet/changelog.gz" | head -n 1 | grep -q "^jfet (" || fail "changelog.gz is no changelog"
}
