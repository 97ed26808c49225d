#!/usr/bin/env python3
"""Fails when a generated scene or template differs from what scripts/make_restaurants.py writes.

Runs the layout script on a copy of content/ and compares every file with the committed one, so a hand edit to a
generated file (or a script change whose output was not committed) cannot pass unnoticed.
Usage: scripts/check_generated_content.py [REPOSITORY_ROOT]
"""
import filecmp
import os
import shutil
import subprocess
import sys
import tempfile


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    with tempfile.TemporaryDirectory(prefix="tidytables-content-") as copy:
        shutil.copytree(os.path.join(root, "content"), os.path.join(copy, "content"))
        os.mkdir(os.path.join(copy, "scripts"))
        shutil.copy(os.path.join(root, "scripts", "make_restaurants.py"), os.path.join(copy, "scripts"))
        result = subprocess.run([sys.executable, "scripts/make_restaurants.py"], cwd=copy, capture_output=True,
                                text=True)
        if result.returncode != 0:
            print("make_restaurants.py failed:\n" + result.stdout + result.stderr)
            return 1
        differ = []
        for folder, _, files in os.walk(os.path.join(copy, "content")):
            for name in files:
                made = os.path.join(folder, name)
                relative = os.path.relpath(made, copy)
                committed = os.path.join(root, relative)
                if not os.path.exists(committed) or not filecmp.cmp(made, committed, shallow=False):
                    differ.append(relative)
        if differ:
            print("generated content differs from what scripts/make_restaurants.py writes (run it and commit the "
                  "result; edit Restaurant1.json or the script, never a generated file):")
            for relative in sorted(differ):
                print("  " + relative)
            return 1
    print("generated content matches scripts/make_restaurants.py")
    return 0


if __name__ == "__main__":
    sys.exit(main())
