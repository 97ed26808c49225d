#!/usr/bin/env python3
"""Reads the per-step profiles callgrind wrote (callgrind.out.<pid>.<n>) and prints the p99 and the max of their
instruction totals. Usage: scripts/step_costs.py 'callgrind.out.1234.*'"""
import glob
import sys


def total(path):
    with open(path) as f:
        for line in f:
            if line.startswith("summary:") or line.startswith("totals:"):
                return int(line.split()[1])
    return None


def main():
    files = [p for pattern in sys.argv[1:] for p in glob.glob(pattern)]
    costs = sorted(c for c in (total(p) for p in files) if c is not None)
    if not costs:
        sys.exit("no profiles")
    p99 = costs[min(len(costs) - 1, len(costs) * 99 // 100)]
    print(f"steps {len(costs)}  p99 {p99}  max {costs[-1]}  mean {sum(costs) // len(costs)}")


if __name__ == "__main__":
    main()
