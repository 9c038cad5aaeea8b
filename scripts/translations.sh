#!/usr/bin/env bash
# The translation files against the texts in the code (src/).
#
#   scripts/translations.sh update   brings translations/*.ts up to date with lupdate: new texts
#                                    come in unfinished, texts gone from the code go out
#   scripts/translations.sh check    fails, naming them, when a text of the code has no finished
#                                    translation or a translation has no text in the code any more
#                                    (run by scripts/test.sh; changes nothing)
#
# brantel_de.ts holds every text; brantel_en.ts, when there is one, only the plural forms (the
# English texts in the code are the English the app shows).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
mode="${1:-check}"
lupdate="$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)"

# lupdate for one file, written to `target` (the file itself, or a copy of it).
run_lupdate() {
  local source="$1" target="$2" options=(-locations none -no-ui-lines -silent -source-language en)
  case "$(basename "$source")" in
    brantel_en.ts) options+=(-pluralonly -target-language en) ;;
    brantel_de.ts) options+=(-target-language de) ;;
  esac
  [ "$source" = "$target" ] || cp "$source" "$target"
  (cd "$root" && "$lupdate" "${options[@]}" src -ts "$target")
}

case "$mode" in
  update)
    for ts in "$root"/translations/brantel_*.ts; do
      run_lupdate "$ts" "$ts"
    done
    ;;
  check)
    scratch="$(mktemp -d)"
    trap 'rm -rf "$scratch"' EXIT
    failed=0
    for ts in "$root"/translations/brantel_*.ts; do
      copy="$scratch/$(basename "$ts")"
      run_lupdate "$ts" "$copy"
      python3 - "$copy" "translations/$(basename "$ts")" <<'EOF' || failed=1
import sys
import xml.etree.ElementTree as ElementTree

path, name = sys.argv[1], sys.argv[2]
problems = []
for context in ElementTree.parse(path).getroot().iter("context"):
    context_name = context.findtext("name")
    for message in context.iter("message"):
        translation = message.find("translation")
        kind = translation.get("type") if translation is not None else "unfinished"
        forms = [form.text for form in translation.iter("numerusform")] if translation is not None else []
        empty = translation is None or not (translation.text or any(forms))
        source = message.findtext("source")
        if kind in ("vanished", "obsolete"):
            problems.append(f"{name}: not in the code any more: {context_name}: \"{source}\"")
        elif kind == "unfinished" or empty:
            problems.append(f"{name}: no finished translation: {context_name}: \"{source}\"")
for problem in problems:
    print(problem, file=sys.stderr)
sys.exit(1 if problems else 0)
EOF
    done
    if [ "$failed" -ne 0 ]; then
      echo "translations: run scripts/translations.sh update and translate what it marks unfinished" >&2
      exit 1
    fi
    echo "translations: every text of the code is translated"
    ;;
  *)
    echo "usage: scripts/translations.sh update|check" >&2
    exit 2
    ;;
esac
