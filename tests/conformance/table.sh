# Sourced by the window drivers and the window measures: reads the table of conformance cases (cases.txt
# beside this file).
#
# table_read [FILE] fills `arrow_x` and `arrow_y` (by arrow name: gs+ gs- ds+ ds-), `case_names` (in the
# table's order) and `case_steps` (by case name: its steps, one a line); a line it cannot place ends the
# caller with a message naming it.
# table_arrow NAME prints the arrow's click point as "X Y" in panel pixels.
table_file="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/cases.txt"

table_read() {
    local file="${1:-$table_file}" line number=0 current=""
    declare -gA arrow_x=() arrow_y=() case_steps=()
    declare -ga case_names=()
    while IFS= read -r line || [ -n "$line" ]; do
        number=$((number + 1))
        line="${line%%#*}"
        read -r -a words <<< "$line"
        [ "${#words[@]}" -eq 0 ] && continue
        case "${words[0]}" in
        arrow)
            [ -z "$current" ] && [ "${#words[@]}" -eq 4 ] && [[ "${words[1]}" =~ ^(gs|ds)[+-]$ ]] ||
                table_error "$file" "$number" "$line"
            arrow_x[${words[1]}]="${words[2]}"
            arrow_y[${words[1]}]="${words[3]}"
            ;;
        case)
            [ "${#words[@]}" -eq 2 ] && [ -z "${case_steps[${words[1]}]+set}" ] || table_error "$file" "$number" "$line"
            current="${words[1]}"
            case_names+=("$current")
            case_steps[$current]=""
            ;;
        *)
            [ -n "$current" ] || table_error "$file" "$number" "$line"
            case_steps[$current]+="${words[*]}"$'\n'
            ;;
        esac
    done < "$file"
    for arrow in gs+ gs- ds+ ds-; do
        [ -n "${arrow_x[$arrow]:-}" ] || { echo "$file: no click point for the arrow $arrow" >&2; exit 2; }
    done
}

table_error() { # FILE NUMBER LINE
    echo "$1:$2: cannot place this line: $3" >&2
    exit 2
}

table_arrow() {
    declare -p arrow_x > /dev/null 2>&1 || table_read
    echo "${arrow_x[$1]} ${arrow_y[$1]}"
}
