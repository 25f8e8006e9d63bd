import { ArrowDownToLine, Check, Copy, Download } from 'lucide-react';
import { countLabel } from '../../../../core/format';
import {
  Button,
  SearchInput,
  Select,
  SelectContent,
  SelectItem,
  SelectTrigger,
  SelectValue,
} from '../../../../kit';
import { DisabledReasonIconButton } from '../disabled-reason-button';
import { LOG_MINIMUMS, type LogMinimum } from '../log-lines';

export interface LogToolbarProps {
  minimum: LogMinimum;
  onMinimumChange: (minimum: LogMinimum) => void;
  filterText: string;
  onFilterTextChange: (text: string) => void;
  /** Null while no filter text applies. */
  matchCount: number | null;
  following: boolean;
  onToggleFollow: () => void;
  hasShownLines: boolean;
  copied: boolean;
  onCopy: () => void;
  onDownload: () => void;
}

export function LogToolbar({
  minimum,
  onMinimumChange,
  filterText,
  onFilterTextChange,
  matchCount,
  following,
  onToggleFollow,
  hasShownLines,
  copied,
  onCopy,
  onDownload,
}: LogToolbarProps) {
  return (
    <div className="flex flex-wrap items-center gap-2 border-b border-line-subtle px-3 py-2">
      <Select value={minimum} onValueChange={(value) => onMinimumChange(value as LogMinimum)}>
        <SelectTrigger size="sm" aria-label="Minimum log level" className="w-[168px]">
          <SelectValue />
        </SelectTrigger>
        <SelectContent>
          {LOG_MINIMUMS.map((option) => (
            <SelectItem key={option.value} value={option.value}>
              {option.label}
            </SelectItem>
          ))}
        </SelectContent>
      </Select>
      <SearchInput
        size="sm"
        className="min-w-[140px] flex-1"
        placeholder="Filter log lines…"
        aria-label="Filter log lines"
        value={filterText}
        onValueChange={onFilterTextChange}
      />
      {matchCount !== null && (
        <span className="text-xs text-fg-3 tabular-nums" aria-live="polite">
          {countLabel(matchCount, 'match', 'matches')}
        </span>
      )}
      <div className="ml-auto flex items-center gap-1">
        <Button
          size="sm"
          variant={following ? 'subtle' : 'ghost'}
          aria-pressed={following}
          leftIcon={<ArrowDownToLine className="size-3.5" />}
          onClick={onToggleFollow}
        >
          Follow
        </Button>
        <DisabledReasonIconButton
          size="sm"
          label={copied ? 'Copied' : 'Copy all lines'}
          icon={copied ? <Check /> : <Copy />}
          disabledReason={hasShownLines ? null : 'There is nothing to copy.'}
          onClick={onCopy}
        />
        <DisabledReasonIconButton
          size="sm"
          label="Download logs"
          icon={<Download />}
          disabledReason={hasShownLines ? null : 'There is nothing to download.'}
          onClick={onDownload}
        />
      </div>
    </div>
  );
}
