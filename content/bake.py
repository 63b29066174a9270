"""Bakes this folder into the pictures, sounds and data files that the game loads.

Usage: bake.py OUTPUT_FOLDER. README.md says what becomes what.
"""

import hashlib
import json
import multiprocessing
import os
import pickle
import runpy
import subprocess
import sys
import tempfile
import traceback
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.dont_write_bytecode = True

SOURCE = Path(__file__).resolve().parent
LIBRARY = SOURCE / "lib"
GENERATED_FOLDERS = ("art", "sound")
CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "pelmora" / "bake"
MANIFEST = ".baked.json"
RENDER = ("rsvg-convert", "--zoom", "2", "--format", "png")


class BakeError(Exception):
    """A fault in a source file, worded for whoever edits it."""


def digest(*chunks):
    return hashlib.sha256(b"\0".join(chunks)).hexdigest()


def write_atomically(path, data):
    """Several checkouts share the cache, so nobody may ever see half a file."""
    path.parent.mkdir(parents=True, exist_ok=True)
    handle, temporary = tempfile.mkstemp(dir=path.parent, prefix=".")
    with os.fdopen(handle, "wb") as file:
        file.write(data)
    os.chmod(temporary, 0o644)
    os.replace(temporary, path)


def cached(key, make):
    path = CACHE / key[:2] / key
    if path.is_file():
        return path.read_bytes()
    data = make()
    try:
        write_atomically(path, data)
    except OSError:
        pass  # Without a writable cache the bake is only slower.
    return data


def encode(folder, name, value):
    """The source-like file (path, bytes) that a generator's `yield name, value` stands for."""
    if name.endswith(".json"):
        text = value if isinstance(value, str) else json.dumps(value, ensure_ascii=False, indent=1)
        return f"{folder}/{name}", text.encode()
    if isinstance(value, str):
        return f"{folder}/{name}.svg", value.encode()
    return f"{folder}/{name}.wav", bytes(value)


def execute(script):
    sys.path[:0] = [str(script.parent), str(LIBRARY), str(SOURCE)]
    generate = runpy.run_path(str(script)).get("generate", list)
    folder = script.parent.relative_to(SOURCE).as_posix()
    return [encode(folder, name, value) for name, value in generate()]


def run_generator(script):
    """Drawing is instant and always redone. Synthesis is slow, so its source keys a cache."""
    try:
        if not script.is_relative_to(SOURCE / "sound"):
            return execute(script)
        inputs = [script, *sorted(script.parent.glob("_*.py"))]
        key = digest(Path(__file__).read_bytes(), *(path.read_bytes() for path in inputs))
        return pickle.loads(cached(key, lambda: pickle.dumps(execute(script))))
    except Exception:
        raise BakeError(f"{script} failed:\n{traceback.format_exc()}") from None


def gather():
    """Every file to bake, written by hand or generated, as {relative path: bytes}."""
    found, scripts = [], []
    for path in sorted(SOURCE.glob("*/**/*")):
        parts = path.relative_to(SOURCE).parts
        hidden = any(part.startswith(".") or part == "__pycache__" for part in parts)
        if hidden or not path.is_file() or path.is_relative_to(LIBRARY):
            continue
        if path.suffix != ".py" or parts[0] not in GENERATED_FOLDERS:
            found.append(("/".join(parts), path.read_bytes()))
        elif not path.name.startswith("_"):
            scripts.append(path)
    # A process each, so that two families may both have a module of the same name.
    with multiprocessing.Pool(maxtasksperchild=1) as pool:
        for generated in pool.map(run_generator, scripts, chunksize=1):
            found += generated
    files = {}
    for name, data in found:
        if name in files:
            raise BakeError(f"{name} is made twice")
        files[name] = data
    return files


def render(name, drawing):
    result = subprocess.run(RENDER, input=drawing, capture_output=True)
    if result.returncode != 0:
        raise BakeError(f"{name}: {result.stderr.decode().strip()}")
    return result.stdout


def bake_file(name, data, output, previous):
    """Brings one output up to date and returns its manifest entry."""
    is_drawing = name.startswith("art/") and name.endswith(".svg")
    target = name.removesuffix(".svg") + ".png" if is_drawing else name
    key = digest(" ".join(RENDER).encode(), data)
    if previous.get(target) != key or not (output / target).is_file():
        baked = cached(key, lambda: render(name, data)) if is_drawing else data
        write_atomically(output / target, baked)
    return target, key


def bake(output):
    files = gather()
    manifest = output / MANIFEST
    previous = json.loads(manifest.read_text()) if manifest.is_file() else {}
    # Should this run fail half-way, the next must trust no output, yet know all that may be stale.
    write_atomically(manifest, json.dumps(dict.fromkeys(previous, "")).encode())
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        current = dict(pool.map(lambda file: bake_file(*file, output, previous), files.items()))
    for stale in previous.keys() - current.keys():
        (output / stale).unlink(missing_ok=True)
    write_atomically(manifest, json.dumps(current, indent=0).encode())


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    try:
        bake(Path(sys.argv[1]))
    except BakeError as error:
        sys.exit(f"bake: error: {error}")
