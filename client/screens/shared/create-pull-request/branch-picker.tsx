import { GitBranch } from 'lucide-react';
import type { Branch } from '@vantor/contract';
import {
  Button,
  ReasonTooltip,
  Select,
  SelectContent,
  SelectItem,
  SelectTrigger,
  SelectValue,
  Skeleton,
} from '../../../kit';

export interface BranchPickerProps {
  id: string;
  label: string;
  value: string | null;
  onChange: (branch: string) => void;
  /** Null while no repository is chosen. */
  branches: readonly Branch[] | null;
  loading: boolean;
  invalid: boolean;
  describedBy?: string;
}

export function BranchPicker({
  id,
  label,
  value,
  onChange,
  branches,
  loading,
  invalid,
  describedBy,
}: BranchPickerProps) {
  if (loading) return <Skeleton className="h-8! flex-1" />;
  if (branches === null) {
    return (
      <ReasonTooltip reason="Select a repository first." className="w-full">
        <Button
          id={id}
          disabled
          leftIcon={<GitBranch className="size-3.5" />}
          className="w-full justify-start! font-normal"
        >
          {label}
        </Button>
      </ReasonTooltip>
    );
  }
  return (
    <Select value={value ?? undefined} onValueChange={onChange}>
      <SelectTrigger
        id={id}
        aria-label={label}
        aria-describedby={describedBy}
        invalid={invalid}
        className="w-full min-w-0"
      >
        <SelectValue placeholder={label} />
      </SelectTrigger>
      <SelectContent className="max-h-64">
        {branches
          .filter((branch) => typeof branch.name === 'string' && branch.name !== '')
          .map((branch) => (
            <SelectItem key={branch.name} value={branch.name} className="font-mono text-sm">
              {branch.name}
            </SelectItem>
          ))}
      </SelectContent>
    </Select>
  );
}
