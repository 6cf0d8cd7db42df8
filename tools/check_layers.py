#!/usr/bin/env python3
"""Checks the include rules of the house against the layer table in README.md.

Every #include "..." of a file under src/, tests/ or bench/ must name a file of this tree that
its folder may include: its own folder, or one the table's "may include" column names (a name
ending in /* stands for every folder below it). And no unit (a header with its source) may
include itself again through others: a circle. Prints every fault; exits 1 when there is one."""
import os
import re
import sys

ROOTS = ('src', 'tests', 'bench')
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def layer_table(readme):
    """Folder -> list of folders it may include, from the README's table under "## Layers"."""
    text = open(readme, encoding='utf-8').read()
    section = text.split('\n## Layers', 1)
    if len(section) < 2:
        sys.exit('check_layers: README.md has no "## Layers" section')
    rules = {}
    for line in section[1].split('\n## ', 1)[0].splitlines():
        cells = [c.strip() for c in line.strip().strip('|').split('|')]
        if len(cells) < 2 or not cells[0].startswith('`'):
            continue
        folder = cells[0].strip('`').rstrip('/')
        allowed = [a.strip('`').rstrip('/') for a in re.findall(r'`[^`]+`', cells[-1])]
        rules[folder] = allowed
    if not rules:
        sys.exit('check_layers: the "## Layers" table of README.md has no rows')
    return rules


def folder_of(path, rules):
    """The table's folder a file lies in: the longest one that holds it."""
    best = None
    for folder in rules:
        if path == folder or path.startswith(folder + '/'):
            if best is None or len(folder) > len(best):
                best = folder
    return best


def may_include(rules, src_folder, dst_folder):
    if src_folder == dst_folder:
        return True
    for a in rules[src_folder]:
        if a.endswith('/*'):
            if dst_folder.startswith(a[:-2] + '/'):
                return True
        elif a == dst_folder:
            return True
    return False


def resolve(name, including):
    """The file of this tree an include names: beside the including file, or from src/ or tests/."""
    for base in (os.path.dirname(including), 'src', 'tests'):
        candidate = os.path.normpath(os.path.join(base, name))
        if os.path.isfile(candidate):
            return candidate
    return None


def unit(path):
    return os.path.splitext(path)[0]


def main():
    rules = layer_table('README.md')
    faults = []
    graph = {}
    for root in ROOTS:
        for dirpath, _, files in os.walk(root):
            for f in sorted(files):
                if not f.endswith(('.h', '.cpp')):
                    continue
                path = os.path.join(dirpath, f)
                src_folder = folder_of(path, rules)
                if src_folder is None:
                    faults.append('%s: its folder is not in the layer table' % path)
                    continue
                for name in INCLUDE.findall(open(path, encoding='utf-8').read()):
                    if name.endswith('.moc') or name.startswith('moc_'):
                        continue
                    target = resolve(name, path)
                    if target is None:
                        faults.append('%s: includes "%s", which is no file of this tree' % (path, name))
                        continue
                    dst_folder = folder_of(target, rules)
                    if dst_folder is None or not may_include(rules, src_folder, dst_folder):
                        faults.append('%s: includes %s, but %s/ may not include %s/' %
                                      (path, target, src_folder, dst_folder))
                    if unit(target) != unit(path):
                        graph.setdefault(unit(path), set()).add(unit(target))
    faults += ['include circle: ' + ' -> '.join(c + [c[0]]) for c in circles(graph)]
    for fault in faults:
        print(fault)
    if faults:
        print('%d fault(s) against the layer table in README.md' % len(faults))
        return 1
    print('layers: every include keeps to the table, and no unit includes itself again')
    return 0


def circles(graph):
    """The strongly connected groups of more than one unit (Tarjan), each as a list."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []
    counter = [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on_stack.add(v)
        for w in sorted(graph.get(v, ())):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            group = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                group.append(w)
                if w == v:
                    break
            if len(group) > 1:
                found.append(sorted(group))

    sys.setrecursionlimit(10000)
    for v in sorted(graph):
        if v not in index:
            visit(v)
    return found


if __name__ == '__main__':
    sys.exit(main())
