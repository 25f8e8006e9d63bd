import { ArrowDown, ArrowUp, CaseSensitive, Search, X } from 'lucide-react';
import type { Ref } from 'react';
import { formatCount } from '../../../../core/format';
import { Input } from '../../../../kit';
import { ToolbarButton } from './toolbar-button';

export interface FindBarProps {
  text: string;
  onTextChange: (text: string) => void;
  matchCase: boolean;
  onMatchCase: (value: boolean) => void;
  total: number;
  /** Counted from 0. */
  current: number;
  onStep: (step: 1 | -1) => void;
  onClose: () => void;
  fieldRef: Ref<HTMLInputElement>;
}

function counterText(text: string, total: number, current: number): string {
  if (text === '') return '';
  return total === 0 ? 'No results' : `${current + 1} / ${formatCount(total)}`;
}

/** Searching the shown file's lines. */
export function FindBar({
  text,
  onTextChange,
  matchCase,
  onMatchCase,
  total,
  current,
  onStep,
  onClose,
  fieldRef,
}: FindBarProps) {
  return (
    <div className="flex h-10 shrink-0 items-center gap-1.5 border-b border-line-subtle px-3">
      <Input
        ref={fieldRef}
        size="sm"
        className="w-56"
        leftIcon={<Search />}
        placeholder="Find in this file…"
        aria-label="Find in this file"
        value={text}
        onChange={(event) => onTextChange(event.target.value)}
        onKeyDown={(event) => {
          if (event.key === 'Enter') {
            event.preventDefault();
            onStep(event.shiftKey ? -1 : 1);
          } else if (event.key === 'Escape') {
            event.preventDefault();
            onClose();
          }
        }}
      />
      <span aria-live="polite" className="min-w-16 text-xs text-fg-muted tabular-nums">
        {counterText(text, total, current)}
      </span>
      <ToolbarButton
        label="Previous match"
        icon={<ArrowUp />}
        disabled={total === 0}
        onClick={() => onStep(-1)}
      />
      <ToolbarButton
        label="Next match"
        icon={<ArrowDown />}
        disabled={total === 0}
        onClick={() => onStep(1)}
      />
      <ToolbarButton
        label="Match case"
        icon={<CaseSensitive />}
        pressed={matchCase}
        onClick={() => onMatchCase(!matchCase)}
      />
      <span className="flex-1" />
      <ToolbarButton label="Close find bar" icon={<X />} onClick={onClose} />
    </div>
  );
}
